// How the geometry queries come back to whole units: to the nearest, halves going up. Private to this folder.
#pragma once

#include "foundation/geom/point.h"

#include <algorithm>
#include <cstdint>

namespace quastell::rounding {

/// Results are held to this size, which is outside every figure and still leaves room to compute with.
inline constexpr int far_away = 3 * coordinate_limit;

constexpr int coordinate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, -far_away, far_away));
}

constexpr int nearest(double value) {
    const double held = std::clamp<double>(value, -far_away, far_away);
    return static_cast<int>(held >= 0 ? held + 0.5 : held - 0.499999);
}

/// The divisor is not zero.
constexpr std::int64_t quotient(std::int64_t dividend, std::int64_t divisor) {
    if (divisor < 0) {
        dividend = -dividend;
        divisor = -divisor;
    }
    return (dividend >= 0 ? dividend + divisor / 2 : dividend - (divisor - 1) / 2) / divisor;
}

/// The point `dx`, `dy` away from `origin`.
constexpr Point offset_from(Point origin, double dx, double dy) {
    return {nearest(origin.x + dx), nearest(origin.y + dy)};
}

} // namespace quastell::rounding
