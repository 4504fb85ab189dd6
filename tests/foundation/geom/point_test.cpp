/*
 * Checks the integer trigonometry, rotation and distances, partly against fixed values and partly
 * against floating-point results. Angles count 64 units to a degree, and sines, cosines and
 * tangents are scaled by trig_scale. Fixed cases pin down rounding and extreme input, while random
 * points from a seeded generator compare three routes to the same turned point.
 */
#include "foundation/geom/point.h"
#include "foundation/geom/trigonometry.h"
#include "model.h"

#include <gtest/gtest.h>

#include <climits>

namespace quastell {
namespace {

using model::radians;
using model::real;

// Two full turns each way also test the reduction of the angle. Where the cosine is 0 the tangent
// has one fixed value, without regard to sign.
TEST(Trigonometry, WholeDegreesAreCorrectlyRounded) {
    for (int d = -720; d <= 720; ++d) {
        const double angle = radians(degrees(d));
        EXPECT_EQ(sin_deg(d), std::lround(trig_scale * std::sin(angle))) << d;
        EXPECT_EQ(cos_deg(d), std::lround(trig_scale * std::cos(angle))) << d;
        EXPECT_EQ(tan_deg(d), cos_deg(d) == 0 ? vertical_tangent : std::lround(trig_scale * std::tan(angle))) << d;
    }
    // INT_MAX is 360 * 5965232 + 127.
    EXPECT_EQ(cos_deg(INT_MAX), cos_deg(127));
}

TEST(Trigonometry, FractionsOfADegreeAreInterpolated) {
    // Half a degree lies midway between the entries 0 and 175: 87.5, rounded to 88. The negative
    // angle gives the same value with its sign changed.
    EXPECT_EQ(sin64(Angle{32}), 88);
    EXPECT_EQ(tan64(-Angle{32}), -88);
    EXPECT_EQ(tan64(quarter_turn - Angle{32}), (572900 + vertical_tangent) / 2);
    // A step of 7 shares no factor with 64, so the samples reach every fraction of a degree. The
    // tolerance covers half a unit from the table, half from the result and about 0.4 from the
    // straight line between entries.
    for (Angle a = -full_turn; a <= full_turn; a += Angle{7}) {
        ASSERT_NEAR(sin64(a), trig_scale * std::sin(radians(a)), 1.4) << a.units;
        ASSERT_NEAR(cos64(a), trig_scale * std::cos(radians(a)), 1.4) << a.units;
    }
}

// A ratio of 9500 is an angle of 43.53 degrees: 44 when rounded up, 2786 in units of 1/64. However
// large the ratio, the result stops at 90 degrees.
TEST(Trigonometry, ArctangentsRoundUpToADegreeOrToTheNearestFraction) {
    const struct {
        std::int64_t ratio;
        int whole;
        int fine;
    } cases[] = {{0, 0, 0},
                 {1, 1, 0},
                 {9500, 44, 2786},
                 {10000, 45, 2880},
                 {572901, 90, 5696},
                 {2'000'000, 90, 5760},
                 {INT64_MAX, 90, 5760},
                 {-175, 0, -63}};
    for (const auto& [ratio, whole, fine] : cases) {
        EXPECT_EQ(atan_deg(ratio), whole) << ratio;
        EXPECT_EQ(atan64(ratio), Angle{fine}) << ratio;
    }
}

// No direction at all counts as 90. A hair below the positive x axis rounds up to 360 and not to
// 0, so callers can meet both. INT_MIN has no positive counterpart in an int, which rules out a
// plain negation.
TEST(Trigonometry, DirectionsLandInTheirQuadrant) {
    const struct {
        int dy, dx, direction;
    } cases[] = {{5, 5, 45},   {5, -5, 135}, {-5, -5, 225}, {-5, 5, 315},     {0, 0, 90},
                 {0, -5, 180}, {-5, 0, 270}, {0, 5, 0},     {-1, 30000, 360}, {INT_MIN, INT_MIN, 225}};
    for (const auto& [dy, dx, direction] : cases) {
        EXPECT_EQ(angle_deg(dy, dx), direction) << dy << ' ' << dx;
        EXPECT_EQ(angle64(dy, dx), degrees(direction)) << dy << ' ' << dx;
    }
}

// The result is a hundred times the root. Up to 214'748 the value times 10'000 still fits 31 bits;
// beyond it the root comes in steps of 10, and beyond 21'474'836 in steps of 100. So 214'790 gives
// 46340 although its root is 463.45.
TEST(Trigonometry, RootsLosePrecisionInTwoSteps) {
    const struct {
        std::int64_t value, root;
    } cases[] = {{-4, 0},
                 {0, 0},
                 {1, 100},
                 {2, 141},
                 {214'748, 46340},
                 {214'790, 46340},
                 {21'474'836, 463400},
                 {21'483'224, 463400},
                 {10'000'000'000, 10'000'000}};
    for (const auto& [value, root] : cases)
        EXPECT_EQ(isqrt100(value), root) << value;
    EXPECT_NEAR(static_cast<double>(isqrt100(INT64_MAX)), 303'700'049'997.0, 100);
}

// Coordinates are cut towards zero: 100 * 0.7071 is 70.71 and gives 70. A negative angle turns by
// its magnitude and then mirrors x, so (0, 100) at -90 goes to (-100, 0) and on to (100, 0).
TEST(Rotation, EighthsOfATurnAreExactAndNegativeAnglesMirror) {
    const struct {
        Point from;
        int angle;
        Point to;
    } cases[] = {
        {{100, 0}, 45, {70, 70}},     {{30000, 0}, 45, {21213, 21213}}, {{29999, 0}, 45, {21212, 21212}},
        {{100, 20}, 90, {-20, 100}},  {{100, 20}, 135, {-84, 56}},      {{100, 20}, 180, {-100, -20}},
        {{100, 20}, 225, {-56, -84}}, {{100, 20}, 270, {20, -100}},     {{100, 20}, 315, {84, -56}},
        {{100, 20}, 360, {100, 20}},  {{0, 100}, -90, {100, 0}},        {{100, 20}, -360, {-100, 20}},
    };
    for (const auto& [from, angle, to] : cases) {
        EXPECT_EQ(rotate_point(from, degrees(angle)), to) << angle;
        // The eighths between lose a fraction by the cut, so turning back is exact only for
        // quarter turns.
        if (angle % 90 == 0) {
            EXPECT_EQ(unrotate_point(to, degrees(angle)), from) << angle;
        }
    }
    EXPECT_EQ(rotate_box({{1, 2}, {30, 40}}, quarter_turn), (Box{{-40, 1}, {-2, 30}}));
    // 350 + 300 = 650 degrees, mirrored to 180 - 650 = -470, which is -110 after a full turn.
    EXPECT_EQ(rotate_angle(degrees(350), -degrees(300)), -degrees(110));
}

TEST(Rotation, AgreesWithTheModelAtAnyAngle) {
    model::Dice dice(60000);
    for (int i = 0; i < 5000; ++i) {
        const Point p = dice.point();
        const Angle angle = dice.angle();
        const model::Vector turned = real(p) * std::polar(1.0, radians(magnitude(angle)));
        // The negated conjugate changes the sign of x alone, which is the mirroring of a negative
        // angle.
        const model::Vector expected = angle < no_turn ? -std::conj(turned) : turned;
        // Within a few degrees of the vertical the tangent is far from linear between the entries of its table.
        const double slack = 2 + std::abs(turned) * (std::abs(p.y) > 4 * std::abs(p.x) ? 0.009 : 0.0005);
        ASSERT_LE(std::abs(real(rotate_point(p, angle)) - expected), slack) << i;
        // Turning there and back errs twice, hence twice the tolerance.
        ASSERT_LE(std::abs(real(unrotate_point(rotate_point(p, angle), angle) - p)), 4 + std::abs(turned) * 0.018) << i;
        // The same turn by way of direction and distance must agree as well.
        const Point by_direction = polar_to_xy({}, distance({}, p), rotate_angle(angle64(p.y, p.x), angle));
        ASSERT_LE(std::abs(real(by_direction) - expected), slack) << i;
    }
}

// At 30 degrees y is 1.5 and becomes 1; at 210 it is -1.5 and becomes -2. Here a negative angle is
// a plain direction and mirrors nothing: -270 points straight up.
TEST(Polar, HalvesGoDownAndTheAxesAreExact) {
    EXPECT_EQ(polar_to_xy({}, 3, degrees(30)), (Point{3, 1}));
    EXPECT_EQ(polar_to_xy({}, 3, degrees(210)), (Point{-3, -2}));
    EXPECT_EQ(polar_to_xy({5, 7}, 1'000'000, -three_quarter_turn), (Point{5, 1'000'007}));
}

// The square of the long distance, 60000 * 60000 + 80000 * 80000, needs more than 32 bits.
TEST(Distance, IsRoundedAndDoesNotOverflow) {
    EXPECT_EQ(distance({}, {3, 4}), 5);
    EXPECT_EQ(distance({}, {0, -7}), 7);
    EXPECT_EQ(distance({}, {1, 1}), 1);
    EXPECT_EQ(distance({}, {2, 2}), 3);
    EXPECT_EQ(distance({-30000, -40000}, {30000, 40000}), 100'000);
    EXPECT_EQ(dist_squared({-30000, -40000}, {30000, 40000}), 10'000'000'000);
}

} // namespace
} // namespace quastell
