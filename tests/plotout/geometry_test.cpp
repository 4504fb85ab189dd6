/*
 * Lengths, angles, chords and clipping are checked against values that can be worked out by hand.
 * A plot_device turns program units into device units by resolution and scale. The geometry
 * functions give directions in units of 1/64 degree and cut arcs into points handed to a callback.
 * The clipping functions change the points they are given in place.
 */
#include "plotout/device/clipping.h"
#include "plotout/device/plot_device.h"
#include "plotout/device/plot_geometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace quastell::plotout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PlotDevice, LengthsFollowResolutionScaleAndTheProgramsUnit) {
    // An inch of 1200 units at 1016 gives 1016, and 2540 at scale 250; the unscaled length ignores
    // the scale. Results are rounded: 3 * 1016 / 1200 = 2.54 gives 3. Lengths below 0 or above
    // 48000 give 0.
    const struct {
        int units_per_inch, resolution, scale, length, scaled, unscaled;
    } cases[] = {
        {1200, 1016, 100, 1200, 1016, 1016},     {1200, 1016, 250, 1200, 2540, 1016}, {1000, 1016, 50, 1000, 508, 1016},
        {1200, 1016, 100, 48001, 0, 0},          {1200, 1016, 100, -1, 0, 0},         {1200, 1016, 100, 3, 3, 3},
        {1200, 1200, 500, 48000, 240000, 48000},
    };
    for (const auto& row : cases) {
        plot_device device(row.units_per_inch);
        device.x_res = row.resolution;
        device.scale = row.scale;
        EXPECT_EQ(device.scale_len_x(row.length), row.scaled) << row.length;
        EXPECT_EQ(device.dev_len_x(row.length), row.unscaled) << row.length;
    }
    const plot_device pcb(pcb_units_per_inch);
    // A mil is 1.2 units, and negative values round to the nearest too: -3.6 gives -4.
    EXPECT_THAT((std::vector{pcb.mils_to_units(-1), pcb.mils_to_units(5), pcb.mils_to_units(-3)}),
                ElementsAre(-1, 6, -4));
}

TEST(PlotDevice, TheMirrorReflectsAboutTheBoardAndStopsAtTheEdge) {
    plot_device device(pcb_units_per_inch);
    device.margin_x = 100;
    device.board_w = 1000;
    EXPECT_EQ(device.mirror_x(300), 300);
    device.mirror = true;
    // The mirror image of x is 2 * 100 + 1000 - x, so 1300 would give -100 and stops at 0.
    EXPECT_THAT((std::vector{device.mirror_x(100), device.mirror_x(1100), device.mirror_x(1300)}),
                ElementsAre(1100, 100, 0));
}

TEST(PlotGeometry, DirectionsAlongTheAxesAreExact) {
    const struct {
        Point to;
        // The first is signed, the second runs from 0 up to a full turn of 23040: -8640 + 23040 =
        // 14400. Two equal points count as straight up.
        int signed_angle, angle;
    } cases[] = {{{0, 0}, 5760, 5760},
                 {{9, 0}, 0, 0},
                 {{0, -9}, -5760, 17280},
                 {{-9, 0}, 11520, 11520},
                 {{-9, -9}, -8640, 14400}};
    for (const auto& [to, signed_angle, angle] : cases) {
        EXPECT_EQ(vector_angle({}, to).units, signed_angle);
        EXPECT_EQ(dist_angle({}, to).angle.units, angle);
    }
}

TEST(PlotGeometry, EveryDirectionIsGoodToTwoUnitsEvenNearTheVertical) {
    // Steps of 7 from -9000 pass the vertical at -5 and 2. With y at 3000 either way, no direction
    // comes near the half turn, where the sign would flip.
    for (int x = -9000; x <= 9000; x += 7)
        for (const int y : {-3000, 3000}) {
            const double exact = std::atan2(y, x) / std::numbers::pi * half_turn.units;
            ASSERT_NEAR(vector_angle({}, {x, y}).units, exact, 2) << x;
            ASSERT_NEAR(shortest_turn(heading({}, {x, y})).units, exact, 2) << x;
        }
}

TEST(PlotGeometry, AnArcIsCutIntoChordsAndEndsOnItsEnd) {
    constexpr int chord_k = 157'000;
    const auto points_of = [](int radius, Angle sweep) {
        std::vector<Point> points;
        arc_points(chord_k, {radius, 0}, {}, radius, sweep, [&](Point p) { points.push_back(p); });
        return points;
    };
    // The callback gets the end of each chord but not the start of the arc. Steps are at most a
    // quarter turn, hence four points even for radius 2.
    EXPECT_THAT(points_of(2, full_turn), ElementsAre(Point{0, 2}, Point{-2, 0}, Point{0, -2}, Point{2, 0}));
    // A sweep shorter than a step gives its end alone. Here 999.97 and -8.18 are cut towards zero,
    // not rounded.
    EXPECT_THAT(points_of(1000, Angle{-30}), ElementsAre(Point{999, -8}));
    EXPECT_EQ(points_of(1000, -quarter_turn).size(), 19U);
    EXPECT_EQ(arc_step(chord_k, 0, full_turn), quarter_turn);
    EXPECT_EQ(arc_step(chord_k, 60000, full_turn), degrees(1));
}

TEST(Clipping, APolygonKeepsWhatLiesOnTheInnerSideOfAnEdge) {
    const auto clipped = [](void (*clip)(std::vector<Point>&, int), int edge) {
        std::vector<Point> triangle = {{10, 10}, {30, 10}, {10, 50}};
        clip(triangle, edge);
        return triangle;
    };
    EXPECT_THAT(clipped(clip_x_min, 10), ElementsAre(Point{10, 10}, Point{30, 10}, Point{10, 50}));
    // The slanting side from 30,10 to 10,50 crosses x = 20 at y = 30. Points on the edge itself
    // are kept, as the case before shows.
    EXPECT_THAT(clipped(clip_x_max, 20), ElementsAre(Point{10, 10}, Point{20, 10}, Point{20, 30}, Point{10, 50}));
    EXPECT_THAT(clipped(clip_y_min, 30), ElementsAre(Point{10, 30}, Point{20, 30}, Point{10, 50}));
    EXPECT_THAT(clipped(clip_y_max, 9), IsEmpty());
}

TEST(Clipping, ALineKeepsItsSlope) {
    constexpr Box window = {{100, 100}, {200, 200}};
    const struct {
        Point from, to;
        std::optional<Box> kept;
    } cases[] = {
        {{0, 150}, {300, 150}, Box{{100, 150}, {200, 150}}},
        {{130, 0}, {160, 300}, Box{{140, 100}, {150, 200}}},
        {{80, 160}, {140, 220}, Box{{100, 180}, {120, 200}}},
        {{0, 250}, {300, 250}, std::nullopt},
        {{0, 160}, {140, 300}, std::nullopt},
    };
    // Each row is copied because clip_line moves the ends it is given. The second line gains 30 in
    // x over 300 in y, so it enters at 130 + 10 = 140.
    for (auto row : cases)
        EXPECT_EQ(clip_line(window, row.from, row.to) ? std::optional(Box{row.from, row.to}) : std::nullopt, row.kept);

    Point corner = {0, 0};
    // One call moves the point to one side only: x becomes 100 while y stays outside the window.
    EXPECT_EQ(clamp_to_window(window, corner), WindowSide::x_min);
    EXPECT_EQ(corner, (Point{100, 0}));
}

} // namespace
} // namespace quastell::plotout
