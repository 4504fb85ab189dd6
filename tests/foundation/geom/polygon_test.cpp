/*
 * Tests polygons, lists of polygons and the filling of areas with hatch strokes. The helpers build
 * outlines from points and collect the strokes in the order they are drawn, so the comparisons fix
 * order and direction too. Besides fixed cases, random tangled outlines are hatched and compared
 * with a slow scan that looks at each edge on each row.
 */
#include "foundation/geom/hatch.h"
#include "foundation/geom/polygon.h"
#include "model.h"

#include <gmock/gmock.h>

#include <climits>
#include <utility>

namespace quastell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Points = std::vector<Point>;
using Strokes = std::vector<std::pair<Point, Point>>;

gpoly polygon(const Points& points) {
    return gpoly_from_array(points);
}

gpoly square(int low, int high) {
    return polygon({{low, low}, {high, low}, {high, high}, {low, high}});
}

// The default pen width of 0 lets strokes reach the outline itself.
Strokes hatch(const poly_list& area, int directions, int step, int pen_width = 0) {
    Strokes strokes;
    hatch_fill(area, HatchDirections{directions}, step, pen_width,
               [&](Point from, Point to) { strokes.emplace_back(from, to); });
    return strokes;
}

std::pair<Point, Point> row(int y, int left, int right) {
    return {{left, y}, {right, y}};
}

// Adding a list drops repeats within that list but does not compare its first point with the last
// one already there: (10, 0) is stored again, making three points. The copy then drops it.
TEST(Polygon, OnlyListsDropRepeatedPoints) {
    const Points points{{0, 0}, {0, 0}, {10, 0}};
    EXPECT_EQ(gpoly_from_array(points).points, points);
    gpoly outline = gpoly_from_list(points);
    EXPECT_THAT(outline.points, ElementsAre(Point{0, 0}, Point{10, 0}));
    gpoly_add_list(outline, Points{{10, 0}, {10, 0}});
    EXPECT_EQ(outline.points.size(), 3U);
    EXPECT_EQ(gpoly_copy(outline).points.size(), 2U);
}

// The box must be renewed with each change of the points. The rotation also has to work with the
// same polygon as source and target, and an outline without points gets the widest box instead of
// an empty one.
TEST(Polygon, TheBoxFollowsThePoints) {
    gpoly outline = square(0, 10);
    EXPECT_EQ(gpoly_move(outline, {5, -20}).box, (Box{{5, -20}, {15, -10}}));
    gpoly_rotate_into(outline, outline, quarter_turn);
    EXPECT_EQ(outline.box, (Box{{10, 5}, {20, 15}}));
    gpoly_set_array(outline, {});
    EXPECT_EQ(outline.box, (Box{{-32767, -32767}, {32767, 32767}}));
}

// A push goes to the front and an append to the back, so the list starts with the smaller square.
// Code that relies on order must choose between the two ways to duplicate it.
TEST(PolygonList, CopyReversesAndCloneDoesNot) {
    poly_list list;
    poly_list_append(list, square(0, 2));
    poly_list_push(list, square(0, 1));
    EXPECT_THAT(poly_list_clone(list), ElementsAre(square(0, 1), square(0, 2)));
    EXPECT_THAT(poly_list_copy(list), ElementsAre(square(0, 2), square(0, 1)));
    poly_list_free_node(list, list.begin());
    poly_list_move(list, {3, 3});
    EXPECT_THAT(list, ElementsAre(square(3, 5)));
}

// The last point is joined to the first. An empty outline has no edge, and a single point has one
// edge to itself.
TEST(PolygonList, EdgesCloseEachOutline) {
    Strokes edges;
    poly_list_edges({polygon({{0, 0}, {4, 0}, {0, 3}}), polygon({}), polygon({{7, 7}})},
                    [&](Point from, Point to) { edges.emplace_back(from, to); });
    EXPECT_EQ(edges, (Strokes{{{0, 0}, {4, 0}}, {{4, 0}, {0, 3}}, {{0, 3}, {0, 0}}, {{7, 7}, {7, 7}}}));
}

// Half of a pen of 5 counts as 2, so a row from 0 to 10 shrinks to 2 to 8; a pen of 10 leaves
// nothing. The tip of the triangle has no width and gets no stroke. The inner square is a hole
// although it comes first in the list.
TEST(Hatch, StrokesStopHalfAPenShortOfOutlinesAndHoles) {
    EXPECT_THAT(hatch({square(0, 10)}, 1, 5), ElementsAre(row(0, 0, 10), row(5, 0, 10), row(10, 0, 10)));
    EXPECT_THAT(hatch({square(0, 10)}, 0, 6, 5), ElementsAre(row(0, 2, 8), row(6, 2, 8)));
    EXPECT_THAT(hatch({square(0, 10)}, 1, 5, 10), IsEmpty());
    EXPECT_THAT(hatch({polygon({{0, 0}, {10, 10}, {20, 0}})}, 1, 10), ElementsAre(row(0, 0, 20)));
    EXPECT_THAT(hatch({square(3, 7), square(0, 10)}, 1, 5),
                ElementsAre(row(0, 0, 10), row(5, 0, 3), row(5, 7, 10), row(10, 0, 10)));
}

// Each bit stands for one direction, and several bits give their passes one after the other,
// lowest bit first.
TEST(Hatch, EachDirectionIsAPassOfItsOwn) {
    const poly_list area{square(0, 1000)};
    Strokes in_turn;
    for (const auto& [bit, way] : {std::pair{1, Point{1, 0}}, {2, {0, -1}}, {4, {1, 1}}, {8, {1, -1}}}) {
        const Strokes pass = hatch(area, bit, 90);
        double covered = 0;
        for (const auto& [from, to] : pass) {
            const model::Vector stroke = model::real(to - from);
            // Dividing by the expected direction leaves a real, positive number when the stroke
            // runs exactly that way; an imaginary part is a deviation.
            EXPECT_NEAR((stroke / model::real(way)).imag(), 0, 1) << bit;
            EXPECT_GT((stroke / model::real(way)).real(), 0) << bit;
            EXPECT_TRUE(area[0].box.grown(2).contains(Box::spanning(from, to))) << bit;
            covered += std::abs(stroke) * 90;
        }
        // Length times spacing approximates the area, 1000 * 1000, so missing or doubled strokes
        // would show.
        EXPECT_NEAR(covered, 1e6, 1e5) << bit;
        in_turn.insert(in_turn.end(), pass.begin(), pass.end());
    }
    EXPECT_EQ(hatch(area, 15, 90), in_turn);
}

// Steps below 1 count as 1, giving the 11 rows from 0 to 10. With a step of INT_MAX one stroke per
// direction remains, and the next row must not wrap around to a negative one. Outlines without
// area give no strokes.
TEST(Hatch, EndsWhateverTheBoundsAndTheStep) {
    for (const int step : {INT_MIN, 0, 1})
        EXPECT_EQ(hatch({square(0, 10)}, 1, step).size(), 11U);
    EXPECT_EQ(hatch({square(32000, 32767)}, 1, 500).size(), 2U);
    EXPECT_EQ(hatch({square(-coordinate_limit, coordinate_limit)}, 3, INT_MAX).size(), 2U);
    EXPECT_EQ(hatch({square(-coordinate_limit, 1 - coordinate_limit), square(0, 1)}, 1, 1).size(), 4U);
    EXPECT_THAT(hatch({}, 15, 1), IsEmpty());
    EXPECT_THAT(hatch({polygon({}), polygon({{1, 1}}), polygon({{0, 0}, {9, 0}, {4, 0}})}, 3, 1), IsEmpty());
}

/// The plain way: on every row, every edge.
void add_crossings(const Points& outline, int y, std::vector<int>& xs) {
    // The index wraps around, which closes the outline.
    const auto vertex = [&](std::size_t i) { return outline[i % outline.size()]; };
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point p = vertex(i);
        const Point q = vertex(i + 1);
        if (p.y == q.y || y < std::min(p.y, q.y) || y > std::max(p.y, q.y))
            continue;
        // Looks past edges that lie in the row to the next vertex off it. The search ends at p at
        // the latest, because p is off the row of q.
        std::size_t onward = i + 2;
        while (vertex(onward).y == q.y)
            ++onward;
        // Where the outline passes through the row at q, the following edge counts the crossing
        // from its own start. At a peak or a valley both edges count it, which keeps the number of
        // crossings even.
        if (y == q.y && (p.y < q.y) == (q.y < vertex(onward).y))
            continue;
        const int d = q.y - p.y;
        const int n = (y - p.y) * (q.x - p.x);
        // Rounds by integers, as the strokes are compared exactly: with d = 2, n = 1 adds 0 and n
        // = -1 adds -1.
        xs.push_back(p.x + (n - ((n ^ d) < 0 ? d / 2 : (1 - d) / 2)) / d);
        EXPECT_NEAR(xs.back(), p.x + static_cast<double>(n) / d, 1);
    }
}

TEST(Hatch, AgreesWithAPlainScanOfTangledOutlines) {
    // So small a reach makes shared rows, repeated points and flat edges frequent.
    model::Dice dice(8);
    for (int i = 0; i < 500; ++i) {
        poly_list area;
        // The second outline is shifted up by 0 to 30, so the two may overlap, touch or lie apart.
        for (const int shift : {0, dice.between(0, 30)}) {
            Points outline(static_cast<std::size_t>(dice.between(1, 9)));
            std::generate(outline.begin(), outline.end(), [&] { return dice.point() + Point{0, shift}; });
            area.push_back(polygon(outline));
        }
        const int step = dice.between(1, 4);
        const Box bounds = area[0].box.including(area[1].box);
        Strokes expected;
        for (int y = bounds.min.y; y <= bounds.max.y; y += step) {
            std::vector<int> xs;
            for (const gpoly& outline : area)
                add_crossings(outline.points, y, xs);
            std::sort(xs.begin(), xs.end());
            ASSERT_EQ(xs.size() % 2, 0U);
            // The area lies between an odd crossing and the next one, and pairs without width draw
            // nothing.
            for (std::size_t k = 0; k < xs.size(); k += 2)
                if (xs[k] < xs[k + 1])
                    expected.push_back(row(y, xs[k], xs[k + 1]));
        }
        ASSERT_EQ(hatch(area, 1, step), expected) << i;
    }
}

} // namespace
} // namespace quastell
