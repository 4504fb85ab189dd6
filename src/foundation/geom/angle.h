// Directions and turns, in the unit of every drawing file: 1/64 degree, counter-clockwise from the x axis.
#pragma once

#include <compare>

namespace quastell {

/// Arithmetic never reduces an angle: a sweep may be negative, and so may a rotation, which then mirrors.
struct Angle {
    static constexpr int units_per_degree = 64;

    int units = 0;

    constexpr Angle() = default;
    constexpr explicit Angle(int sixty_fourths) : units(sixty_fourths) {}

    friend constexpr auto operator<=>(Angle, Angle) = default;
    friend constexpr Angle operator-(Angle a) { return Angle{-a.units}; }
    friend constexpr Angle operator+(Angle a, Angle b) { return Angle{a.units + b.units}; }
    friend constexpr Angle operator-(Angle a, Angle b) { return Angle{a.units - b.units}; }
    friend constexpr Angle operator*(Angle a, int factor) { return Angle{a.units * factor}; }
    friend constexpr Angle operator*(int factor, Angle a) { return a * factor; }
    friend constexpr Angle operator/(Angle a, int divisor) { return Angle{a.units / divisor}; }
    friend constexpr int operator/(Angle a, Angle b) { return a.units / b.units; }
    /// The remainder keeps the sign of `a`; see `normalized` for the one that does not.
    friend constexpr Angle operator%(Angle a, Angle b) { return Angle{a.units % b.units}; }
    constexpr Angle& operator+=(Angle other) { return *this = *this + other; }
    constexpr Angle& operator-=(Angle other) { return *this = *this - other; }
};

constexpr Angle degrees(int whole) {
    return Angle{whole * Angle::units_per_degree};
}

inline constexpr Angle no_turn = degrees(0);
inline constexpr Angle eighth_turn = degrees(45);
inline constexpr Angle quarter_turn = degrees(90);
inline constexpr Angle half_turn = degrees(180);
inline constexpr Angle three_quarter_turn = degrees(270);
inline constexpr Angle full_turn = degrees(360);

/// The size of a turn, whichever way it goes.
constexpr Angle magnitude(Angle a) {
    return a < no_turn ? -a : a;
}

/// The same direction, at least `no_turn` and less than `full_turn`.
constexpr Angle normalized(Angle a) {
    const Angle rest = a % full_turn;
    return rest < no_turn ? rest + full_turn : rest;
}

} // namespace quastell
