#include "plotout/device/plot_geometry.h"

#include "foundation/geom/trigonometry.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::plotout {
namespace {

enum class Ratio { truncated, rounded };

/// The angle between a vector and the x axis, up to a quarter turn.
Angle slope_angle(Point vector, Ratio ratio) {
    const std::int64_t run = std::abs(vector.x);
    const std::int64_t rise = std::abs(vector.y);
    const auto angle_of = [ratio](std::int64_t opposite, std::int64_t adjacent) {
        return atan64((opposite * trig_scale + (ratio == Ratio::rounded ? adjacent / 2 : 0)) / adjacent);
    };
    if (run == 0)
        return quarter_turn;
    if (rise == 0)
        return no_turn;
    // Towards the vertical the arctangent is off by up to 0.3 degree, which would move the end of a large arc by
    // the width of a track. The complement is good to the last unit.
    constexpr int steep = 4;
    return rise > steep * run ? quarter_turn - angle_of(run, rise) : angle_of(rise, run);
}

Angle direction_of(Point vector, Ratio ratio) {
    const Angle slope = slope_angle(vector, ratio);
    const Angle upper_half = vector.x < 0 ? half_turn - slope : slope;
    return vector.y < 0 ? -upper_half : upper_half;
}

} // namespace

Angle vector_angle(Point from, Point to) {
    return direction_of(to - from, Ratio::truncated);
}

Angle heading(Point from, Point to) {
    return normalized(direction_of(to - from, Ratio::rounded));
}

Polar dist_angle(Point from, Point to) {
    return {distance(from, to), heading(from, to)};
}

Angle shortest_turn(Angle turn) {
    const Angle rest = turn % full_turn;
    return rest > half_turn ? rest - full_turn : rest < -half_turn ? rest + full_turn : rest;
}

Point circle_point(Point centre, int radius, Angle direction) {
    const auto part = [radius](int factor) { return static_cast<int>(std::int64_t{radius} * factor / trig_scale); };
    return centre + Point{part(cos64(direction)), part(sin64(direction))};
}

Angle arc_step(int chord_k, int radius, Angle sweep) {
    const Angle by_chord_rule{static_cast<int>(isqrt100(chord_k / std::max(radius, 1)) / 4)};
    return std::clamp(std::min(by_chord_rule, magnitude(sweep)), degrees(1), quarter_turn);
}

} // namespace quastell::plotout
