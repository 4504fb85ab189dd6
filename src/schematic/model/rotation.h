// The eight ways in which a component places its symbol.
#pragma once

#include "foundation/geom/point.h"

#include <cstdint>

namespace quastell::schematic {

/// The values are the codes in a sheet's file. The mirrored ones turn first and then mirror about the y axis.
enum class Rotation : std::uint8_t { none, by_90, by_180, by_270, mirrored, mirrored_90, mirrored_180, mirrored_270 };

inline constexpr int rotation_codes = 8;

constexpr int rotation_code(Rotation rotation) {
    return static_cast<int>(rotation);
}

constexpr bool mirrors(Rotation rotation) {
    return rotation >= Rotation::mirrored;
}

/// The angle for `rotate_point`, which mirrors when it is negative.
constexpr Angle rot_angle(Rotation rotation) {
    if (rotation == Rotation::mirrored)
        return -full_turn;
    const Angle turn = quarter_turn * (rotation_code(rotation) % 4);
    return mirrors(rotation) ? -turn : turn;
}

inline Point rotated(Point p, Rotation rotation) {
    return rotate_point(p, rot_angle(rotation));
}

} // namespace quastell::schematic
