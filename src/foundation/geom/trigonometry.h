// Trigonometry and square roots in integers, so that every machine plots the same points.
#pragma once

#include "foundation/geom/angle.h"

#include <cstdint>

namespace quastell {

/// Sines, cosines and tangents are multiplied by this.
inline constexpr int trig_scale = 10000;

/// Stands for the tangent of a right angle; every ratio from here up counts as vertical.
inline constexpr int vertical_tangent = 2'000'000;

int sin_deg(int whole_degrees);
int cos_deg(int whole_degrees);
int tan_deg(int whole_degrees);

/// Interpolated between whole degrees.
int sin64(Angle angle);
int cos64(Angle angle);
int tan64(Angle angle);

/// The angle whose scaled tangent is `ratio`, rounded up to a whole degree, 0 to 90.
int atan_deg(std::int64_t ratio);

/// The angle whose scaled tangent is `ratio` (not negative), up to a quarter turn.
Angle atan64(std::int64_t ratio);

/// The direction of a vector, 0 to 360 degrees: the null vector points up, and a vector barely below the positive
/// x axis gives the full turn.
int angle_deg(int dy, int dx);
Angle angle64(int dy, int dx);

/// 100 times the square root; 0 unless the value is positive. Good to a hundredth of a unit for values up to
/// 214,748, to a tenth up to 21,474,836, and to one unit beyond.
std::int64_t isqrt100(std::int64_t value);

/// `isqrt100` rounded to whole units. The value is below 2^62.
int rounded_root(std::int64_t value);

} // namespace quastell
