/*
 * Recovers exact arcs from rounded points and a sweep in whole degrees, and does the geometry for
 * splitting them into bows.
 */
#include "drivers/plotter/arc.h"

#include <cmath>

namespace quastell::drivers {

double distance(Place from, Place to) {
    const double across = to.x - from.x;
    const double up = to.y - from.y;
    return std::sqrt(across * across + up * up);
}

double direction(Place from, Place to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// The centre lies 0.5 / tan(sweep / 2) chords left of the chord's middle: a quarter turn from (0,
// 0) to (10, 0) gives (5, 5).
Place Bow::centre() const {
    const double chords_to_the_left = 0.5 / std::tan(sweep / 2);
    return {(from.x + to.x) / 2 - (to.y - from.y) * chords_to_the_left,
            (from.y + to.y) / 2 + (to.x - from.x) * chords_to_the_left};
}

Arc::Arc(Dot from, Dot centre, Dot to, int rough_degrees) : from_(from), centre_(centre), to_(to) {
    // Half a degree makes up for the rounding down.
    const double rough = (rough_degrees + 0.5) / to_degrees(1);
    const double measured = direction(centre, to) - direction(centre, from);
    // Adds the whole turns that come nearest to the rough sweep: measured -90 degrees with a rough
    // 270 becomes 270.
    sweep_ = measured + full_turn * std::round((rough - measured) / full_turn);
    if (std::abs(sweep_) >= full_turn) {
        sweep_ = std::copysign(full_turn, sweep_);
        to_ = from;
    }
}

double Arc::start_heading() const {
    return direction(centre_, from_) + std::copysign(half_turn / 2, sweep_);
}

bool Arc::is_flat() const {
    constexpr double least_rise = 0.1;
    // In dots, the height of the arc above its chord. A sweep of 0 has none, so it counts as flat
    // and never reaches a Bow.
    return distance(centre_, from_) * (1 - std::cos(sweep_ / 2)) < least_rise;
}

Place Arc::middle() const {
    const double radius = (distance(centre_, from_) + distance(centre_, to_)) / 2;
    const double angle = direction(centre_, from_) + sweep_ / 2;
    return {centre_.x + radius * std::cos(angle), centre_.y + radius * std::sin(angle)};
}

} // namespace quastell::drivers
