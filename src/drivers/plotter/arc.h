// Points of a device, and true circular arcs made from the rounded ones that the programs send.
#pragma once

#include <numbers>

namespace quastell::drivers {

/// In dots of the device.
struct Dot {
    int x = 0;
    int y = 0;

    bool operator==(const Dot&) const = default;
};

/// In dots too, but not bound to their grid.
struct Place {
    double x = 0;
    double y = 0;

    constexpr Place() = default;
    constexpr Place(double across, double up) : x(across), y(up) {}
    constexpr Place(Dot dot) : x(dot.x), y(dot.y) {}
};

inline constexpr double half_turn = std::numbers::pi;
inline constexpr double full_turn = 2 * half_turn;

constexpr double to_degrees(double radians) {
    return radians * 180 / half_turn;
}

double distance(Place from, Place to);

/// In radians from the X axis, -pi to pi.
double direction(Place from, Place to);

/// An arc of at most half a turn that passes exactly through both its ends.
struct Bow {
    Place from;
    Place to;
    double sweep = 0; ///< radians, counter-clockwise; never 0

    Place centre() const;
};

/// An arc as a program sends it: its ends may differ by a dot or two in their distance from the centre.
class Arc {
public:
    /// `rough_degrees`, the sweep rounded down, only settles the sense and the number of turns.
    Arc(Dot from, Dot centre, Dot to, int rough_degrees);

    Dot from() const { return from_; }
    Dot centre() const { return centre_; }

    /// Where the pen stops: for an arc of a full turn or more, back where it began.
    Dot to() const { return to_; }

    /// In radians, counter-clockwise; at most a full turn.
    double sweep() const { return sweep_; }

    /// The direction of travel at `from`, in radians.
    double start_heading() const;

    /// Whether no device could tell it from its chord.
    bool is_flat() const;

    /// Visits one bow or two. A reader takes the sweep of a written arc from its ends, which is unsafe when those
    /// nearly meet; and it may refuse an arc whose ends are not on one circle. The arc must not be flat.
    template <class Visit>
    void for_each_bow(Visit visit) const {
        if (sweep_ >= -half_turn && sweep_ <= half_turn) {
            visit(Bow{from_, to_, sweep_});
        } else {
            const Place middle = this->middle();
            visit(Bow{from_, middle, sweep_ / 2});
            visit(Bow{middle, to_, sweep_ / 2});
        }
    }

private:
    Place middle() const;

    Dot from_;
    Dot centre_;
    Dot to_;
    double sweep_ = 0;
};

} // namespace quastell::drivers
