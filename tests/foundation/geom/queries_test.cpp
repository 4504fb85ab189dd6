/*
 * Tests the queries on lines, arcs, circles and boxes: where two figures meet, what part lies
 * inside, and which points come nearest. Fixed cases come first and settle rounding, order of
 * results and contacts that merely touch. Random figures are then judged by sampling them in
 * floating point, and a last test runs the queries on figures from no size up to very large ones.
 */
#include "foundation/geom/intersection.h"
#include "foundation/geom/nearest.h"
#include "model.h"

#include <gmock/gmock.h>

#include <vector>

namespace quastell {
namespace {

using model::gap;
using model::least_gap;
using model::real;
using testing::ElementsAre;
using testing::IsEmpty;

// Copied into a vector so that the matchers can compare number and order at once.
std::vector<Point> points(const Meeting& meeting) {
    return {meeting.begin(), meeting.end()};
}
// The queries answer in squared distances, the model in plain ones.
double root(std::int64_t squared) {
    return std::sqrt(static_cast<double>(squared));
}

// The end with the lower x comes first, or the lower y on a vertical line. A line without length
// counts as horizontal. The constant of the last line is the same at both ends: 2 * 9 + 1 * 2 = 20
// and 2 * 8 + 1 * 4 = 20.
TEST(Line, OrdersItsEndsAndKnowsItsKind) {
    const gline line({5, 5}, {1, 1});
    EXPECT_EQ(line.first(), (Point{1, 1}));
    EXPECT_EQ(line.kind(), LineKind::rising);
    EXPECT_EQ(line.constant(), 0);
    EXPECT_EQ(gline({2, 9}, {2, 3}).first(), (Point{2, 3}));
    EXPECT_EQ(gline({2, 9}, {2, 3}).kind(), LineKind::vertical);
    EXPECT_EQ(gline({2, 9}, {2, 9}).kind(), LineKind::horizontal);
    EXPECT_EQ(gline({2, 9}, {4, 7}).kind(), LineKind::falling);
    EXPECT_EQ(gline({2, 9}, {4, 8}).kind(), LineKind::any_angle);
    EXPECT_EQ(gline({2, 9}, {4, 8}).constant(), 20);
}

// A negative sweep is turned around by starting at its end, and a sweep of 0 is a full circle. The
// start may be moved by a full turn: 20000 becomes 20000 - 23040 = -3040, and 8000 on from there
// is 4960. This arc crosses the direction 0, so its box reaches the full radius of 100 on the
// right.
TEST(Arc, IsKeptCounterClockwiseWithItsBox) {
    const struct {
        int start, sweep, kept_start, kept_end;
        Box box;
    } cases[] = {
        {20000, 8000, -3040, 4960, {{22, -74}, {100, 98}}},      {0, -5760, -5760, 0, {{0, -100}, {100, 0}}},
        {5760, 0, -17280, 5760, {{-100, -100}, {100, 100}}},     {23040, 23040, -23040, 0, {{-100, -100}, {100, 100}}},
        {-20160, -5760, -25920, -20160, {{71, -71}, {100, 71}}}, {28800, -5760, 0, 5760, {{0, 0}, {100, 100}}},
    };
    for (const auto& [start, sweep, kept_start, kept_end, box] : cases) {
        const garc arc({}, 100, Angle{start}, Angle{sweep});
        EXPECT_EQ(arc.start(), Angle{kept_start}) << start;
        EXPECT_EQ(arc.end(), Angle{kept_end}) << start;
        EXPECT_EQ(arc.box(), box) << start;
    }
    garc copy;
    garc_copy(copy, garc({}, 100, full_turn, -quarter_turn));
    EXPECT_EQ(copy, garc({}, 100, -quarter_turn, quarter_turn));
}

// The crossing at (-1.5, -1.5) becomes (-1, -1). The two nearly parallel lines would cross only at
// x = 50000, and no point is given for them even as lines. The products of the last case exceed 32
// bits.
TEST(Intersection, LinesCrossAtTheNearestUnitWithHalvesUp) {
    const struct {
        gline a, b;
        std::optional<Point> of_lines, of_segments;
    } cases[] = {
        {{{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, Point{5, 5}, Point{5, 5}},
        {{{0, 0}, {2, 2}}, {{3, 0}, {5, 2}}, {}, {}},
        {{{0, 0}, {9, 0}}, {{5, 0}, {12, 0}}, {}, {}},
        {{{0, 0}, {9, 0}}, {{20, 5}, {20, 8}}, Point{20, 0}, {}},
        {{{-3, -3}, {0, 0}}, {{-3, 0}, {0, -3}}, Point{-1, -1}, Point{-1, -1}},
        {{{-9, 1}, {9, 1}}, {{0, 0}, {-3, 2}}, Point{-1, 1}, Point{-1, 1}},
        {{{0, 0}, {1000, 1}}, {{0, 100}, {1000, 99}}, {}, {}},
        {{{-32000, -32000}, {32000, 31000}}, {{-32000, 31000}, {32000, -32000}}, Point{0, -500}, Point{0, -500}},
    };
    for (const auto& [a, b, of_lines, of_segments] : cases) {
        EXPECT_EQ(glnlnint(a, b, Extent::line), of_lines);
        // Asked with the lines exchanged, so the result must not depend on their order.
        EXPECT_EQ(glnlnint(b, a, Extent::segment), of_segments);
    }
}

// A line goes on beyond its ends and a segment does not, so the one that starts inside leaves
// through one side only. A line through a corner gives that corner twice, once for each side it
// meets.
TEST(Intersection, LinesPassThroughBoxes) {
    const Box box{{0, 0}, {10, 10}};
    const gline from_inside({5, 5}, {30, 5});
    EXPECT_THAT(points(glnboxin(from_inside, box, Extent::line)), ElementsAre(Point{0, 5}, Point{10, 5}));
    EXPECT_THAT(points(glnboxin(from_inside, box, Extent::segment)), ElementsAre(Point{10, 5}));
    EXPECT_THAT(points(glnboxin({{4, 20}, {4, 30}}, box, Extent::line)), ElementsAre(Point{4, 0}, Point{4, 10}));
    EXPECT_THAT(points(glnboxin({{-1, -2}, {1, 2}}, box, Extent::line)), ElementsAre(Point{0, 0}, Point{5, 10}));
    EXPECT_THAT(points(glnboxin({{-5, 5}, {5, -5}}, box, Extent::line)), ElementsAre(Point{0, 0}, Point{0, 0}));
    EXPECT_THAT(points(glnboxin({{-5, 4}, {4, -5}}, box, Extent::line)), IsEmpty());
    EXPECT_EQ(gln_clip_box(from_inside, box), gline({5, 5}, {10, 5}));
    // The line is y = 2x, which enters at (0, 0) and leaves through the top at (5, 10).
    EXPECT_EQ(gln_clip_box({{-10, -20}, {10, 20}}, box), gline({0, 0}, {5, 10}));
}

// The order of the arguments matters: the first box is met at its border, so a second box wholly
// within it does not count, while the reverse does. A shared edge or corner is enough to meet.
TEST(Intersection, ABoxStrictlyInsideAnotherDoesNotMeetIt) {
    const Box box{{0, 0}, {10, 10}};
    EXPECT_FALSE(gboxibox(box, box.grown(-1)));
    EXPECT_TRUE(gboxibox(box.grown(-1), box));
    EXPECT_TRUE(gboxibox(box, {{1, 1}, {9, 10}}));
    EXPECT_TRUE(gboxibox(box, box.moved({10, 10})));
    EXPECT_FALSE(gboxibox(box, box.moved({11, 0})));
}

// Built on the triangle 3, 4, 5: at height 3 a circle of radius 5 is 4 wide on each side. Equal
// circles have no single points to name and give none.
TEST(Intersection, CirclesGiveTwoPointsOrTouchInOne) {
    const Circle circle{{}, 5};
    const garc right_half({}, 5, -quarter_turn, half_turn);
    const gline across({-9, 3}, {9, 3});
    EXPECT_THAT(points(glncirin(across, right_half, Extent::line)), ElementsAre(Point{4, 3}, Point{-4, 3}));
    // The same line and arc as before, but now the arc's sweep counts, which drops the point on
    // the left.
    EXPECT_THAT(points(glnarcin(across, right_half, Extent::line)), ElementsAre(Point{4, 3}));
    EXPECT_THAT(points(glncirin({{-9, 3}, {0, 3}}, circle, Extent::segment)), ElementsAre(Point{-4, 3}));
    EXPECT_THAT(points(glncirin({{5, -9}, {5, 9}}, circle, Extent::line)), ElementsAre(Point{5, 0}));
    EXPECT_THAT(points(glncirin({{6, 3}, {9, 3}}, circle, Extent::line)), IsEmpty());
    EXPECT_THAT(points(gcirciri(circle, Circle{{10, 0}, 5})), ElementsAre(Point{5, 0}));
    EXPECT_THAT(points(gcirciri(circle, Circle{{0, 6}, 5})), ElementsAre(Point{-4, 3}, Point{4, 3}));
    EXPECT_THAT(points(garcarci(Circle{{0, 6}, 5}, right_half)), ElementsAre(Point{4, 3}));
    EXPECT_THAT(points(gcirciri(circle, circle)), IsEmpty());
    EXPECT_THAT(points(gcirciri(circle, Circle{{1, 0}, 2})), IsEmpty());
}

TEST(Nearest, PointsOfSegmentsArcsAndBoxes) {
    EXPECT_EQ(gpnttoln({20, 5}, {{0, 0}, {10, 0}}), (Point{10, 0}));
    // The foot of this point lies beyond the end of the segment, so the end is the answer.
    EXPECT_EQ(gpnttoln({1, 1400}, {{0, 0}, {1, 1000}}), (Point{1, 1000}));
    // Here the line is taken without its ends, so the foot may lie outside the segment. It is
    // rounded with halves up: -1.5 gives -1 and 1.5 gives 2.
    EXPECT_EQ(gpntlnin({-3, 0}, {{0, 0}, {7, 7}}), (Point{-1, -1}));
    EXPECT_EQ(gpntlnin({3, 0}, {{0, 0}, {7, 7}}), (Point{2, 2}));
    // The point lies opposite the arc and is equally far from both its ends; the start wins.
    EXPECT_EQ(gpnttoar({-5, -5}, garc({}, 10, no_turn, quarter_turn)), (Point{10, 0}));
    // Measured to the border, so a point inside has a distance too: 2 to the left side, squared 4.
    EXPECT_EQ(gsqpntbx({2, 50}, {{0, 0}, {100, 100}}), 4);
    EXPECT_EQ(gsqpntbx({-3, 104}, {{0, 0}, {100, 100}}), 25);
    // 2 * 64000 * 64000, which needs more than 32 bits, and a segment without length must not lead
    // to a division by zero.
    EXPECT_EQ(gsqpntln({-32000, -32000}, {{32000, 32000}, {32000, 32000}}), 8'192'000'000);
}

// An approach names one point on each figure, in the order of the arguments, and the number of its
// contacts. Figures that meet have distance 0. In the third case the distance is taken between the
// rounded points: from x = 1 to x = 4, squared 9. The last circle encloses the first, and their
// gap runs from -5 to -7.
TEST(Nearest, ApproachesNameTheirPoints) {
    const Circle circle{{}, 5};
    const struct {
        Approach approach;
        std::int64_t distance_sq;
        Point on_first, on_second;
        int contacts;
    } cases[] = {
        {gsqlnln_points({{0, 0}, {10, 0}}, {{4, 3}, {20, 3}}), 9, {4, 0}, {4, 3}, 1},
        {gsqlnln_points({{0, 4}, {0, 20}}, {{3, 0}, {3, 10}}), 9, {0, 4}, {3, 4}, 1},
        {gsqlnln_points({{0, 0}, {1, 100}}, {{4, 80}, {20, 90}}), 9, {1, 80}, {4, 80}, 1},
        {gsqlnarc_points({{-9, 8}, {9, 8}}, circle), 9, {0, 8}, {0, 5}, 1},
        {gsqlnarc_points({{-9, 3}, {9, 3}}, circle), 0, {4, 3}, {4, 3}, 2},
        {gsqarcar_points(circle, Circle{{0, 20}, 5}), 100, {0, 5}, {0, 15}, 1},
        {gsqarcar_points(circle, Circle{{0, 20}, 27}), 4, {0, -5}, {0, -7}, 1},
    };
    for (const auto& [approach, distance_sq, on_first, on_second, contacts] : cases) {
        EXPECT_EQ(approach.distance_sq, distance_sq);
        EXPECT_EQ(approach.on_first, on_first);
        EXPECT_EQ(approach.on_second, on_second);
        EXPECT_EQ(approach.contacts.count(), contacts);
    }
}

// The figures are small enough for the model's sampling, and for the error of a direction, to stay under a unit.
class AgainstTheModel : public testing::Test {
protected:
    static constexpr int rounds = 400;
    // In units of the grid; covers the rounding of points as well as the coarse sampling.
    static constexpr double slack = 2;

    // Judges an approach in two ways: its distance must match the model and the gap between the
    // two named points, and each of those points must lie on its own figure. The distance alone
    // could be right with the points exchanged.
    template <class A, class B>
    static void expect_approach(const Approach& approach, const A& a, const B& b) {
        EXPECT_NEAR(root(approach.distance_sq), least_gap(a, b), slack);
        EXPECT_NEAR(root(approach.distance_sq), std::abs(real(approach.on_first - approach.on_second)), slack);
        EXPECT_LE(gap(real(approach.on_first), a), slack);
        EXPECT_LE(gap(real(approach.on_second), b), slack);
    }

    // Judges the points that are given. A meeting without points passes.
    template <class A, class B>
    static void expect_on_both(const Meeting& meeting, const A& a, const B& b) {
        for (const Point p : meeting)
            EXPECT_LE(std::max(gap(real(p), a), gap(real(p), b)), slack);
    }

    // The generator starts from a fixed seed, so each run of a test sees the same figures and the
    // index in a message leads back to them.
    model::Dice dice{100};
};

TEST_F(AgainstTheModel, Points) {
    for (int i = 0; i < 10 * rounds; ++i) {
        const Point p = dice.point();
        const gline line = dice.line();
        const garc arc = dice.arc();
        // Rounding a point to the grid moves it by at most half the diagonal of a unit square,
        // 0.707.
        ASSERT_NEAR(root(gsqpntln(p, line)), gap(real(p), line), 0.71) << i;
        ASSERT_NEAR(root(gsqpntar(p, arc)), gap(real(p), arc), slack) << i;
        ASSERT_LE(gap(model::along(arc, dice.between(0, 100) / 100.0), arc.box()), 0.72) << i;
    }
}

TEST_F(AgainstTheModel, TwoSegments) {
    for (int i = 0; i < rounds; ++i) {
        const gline a = dice.line();
        const gline b = dice.line();
        expect_approach(gsqlnln_points(a, b), a, b);
    }
}

TEST_F(AgainstTheModel, SegmentAndArc) {
    for (int i = 0; i < rounds; ++i) {
        const gline line = dice.line();
        const garc arc = dice.arc();
        expect_approach(gsqlnarc_points(line, arc), line, arc);
        expect_on_both(glnarcin(line, arc, Extent::segment), line, arc);
    }
}

TEST_F(AgainstTheModel, TwoArcs) {
    for (int i = 0; i < rounds; ++i) {
        const garc a = dice.arc();
        const garc b = dice.arc();
        expect_approach(gsqarcar_points(a, b), a, b);
        expect_on_both(garcarci(a, b), a, b);
    }
}

// Clipping has to agree with the plain question whether the segment touches the box. What is kept
// must lie in the box exactly, without tolerance, and its ends near the original line.
TEST_F(AgainstTheModel, SegmentAndBox) {
    for (int i = 0; i < rounds; ++i) {
        const gline line = dice.line();
        const Box box = dice.box();
        expect_on_both(glnboxin(line, box, Extent::segment), line, box);
        const std::optional<gline> inside = gln_clip_box(line, box);
        ASSERT_EQ(inside.has_value(), glninbox(line, box));
        if (!inside) {
            EXPECT_GT(least_gap(line, box), 0) << i;
            continue;
        }
        EXPECT_TRUE(box.contains(inside->box())) << i;
        expect_on_both({inside->first(), inside->second()}, line, box);
        const model::Vector sample = model::along(line, dice.between(0, 100) / 100.0);
        // Makes sure that not too much is cut off: a sample of the segment is either outside the
        // box or close to the part that was kept.
        EXPECT_TRUE(gap(sample, box) > 0 || gap(sample, *inside) <= slack) << i;
    }
}

TEST_F(AgainstTheModel, ArcAndBox) {
    for (int i = 0; i < rounds; ++i) {
        const garc arc = dice.arc();
        const Box box = dice.box();
        // A yes may be wrong by the slack. After a no, the arc must stay clear of the box shrunk
        // by one unit, which forgives rounding at the border; boxes too thin to shrink are passed
        // over.
        if (garcibox(arc, box))
            EXPECT_LE(least_gap(arc, box), slack) << i;
        else
            EXPECT_TRUE(std::min(box.width(), box.height()) < 2 || least_gap(arc, box.grown(-1)) > 0) << i;
    }
}

// The sanitizers judge this one too: they stop at an overflow or a division by zero.
TEST(Queries, StaySoundFromFiguresOfNoSizeToTheLargest) {
    // Half the limit, because an arc reaches from its centre by its radius and both can be as
    // large as the reach.
    for (const int reach : {1, coordinate_limit / 2}) {
        model::Dice dice(reach);
        for (int i = 0; i < 2000; ++i) {
            const gline line = dice.line();
            const garc arc = dice.arc();
            const Box box = dice.box();
            // Grows with the reach, since an error in a direction moves a point further on a
            // larger arc.
            const double slack = 2 + reach * 0.01;
            ASSERT_LE(gap(real(gsqlnln_points(line, dice.line()).on_first), line), 1.5);
            ASSERT_LE(gap(real(gsqlnarc_points(line, arc).on_second), arc), slack);
            ASSERT_LE(gap(real(gsqarcar_points(arc, dice.arc()).on_first), arc), slack);
            // When nothing is left after clipping, the diagonal of the box takes its place and
            // passes.
            ASSERT_TRUE(box.contains(gln_clip_box(line, box).value_or(gline{box.min, box.max}).box()));
            ASSERT_TRUE(glnboxin(line, box, Extent::segment).empty() || line.box().overlaps(box));
            // An arc whose own box lies within the box must be reported as meeting it.
            ASSERT_TRUE(garcibox(arc, box) || !box.contains(arc.box()));
        }
    }
}

} // namespace
} // namespace quastell
