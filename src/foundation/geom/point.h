// The plain values of plane geometry that the whole suite shares, and how they turn and measure.
//
// Nothing here wraps at 16 bits: products and squares are taken wide. All geometry is safe for coordinates, lengths
// and angles up to `coordinate_limit` in size, so a reader of outside data keeps its numbers within that.
#pragma once

#include "foundation/geom/angle.h"

#include <compare>
#include <cstdint>

namespace quastell {

inline constexpr int coordinate_limit = 1 << 28;

/// A position or an offset. Points order by x, then by y.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr auto operator<=>(Point, Point) = default;
    friend constexpr Point operator-(Point p) { return {-p.x, -p.y}; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    constexpr Point& operator+=(Point offset) { return *this = *this + offset; }
    constexpr Point& operator-=(Point offset) { return *this = *this - offset; }
};

/// An upright rectangle; its edges belong to it.
struct Box {
    Point min;
    Point max;

    /// The box with these opposite corners, given in any order.
    static constexpr Box spanning(Point a, Point b) {
        return {{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}, {a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y}};
    }

    constexpr int width() const { return max.x - min.x; }
    constexpr int height() const { return max.y - min.y; }

    constexpr bool contains(Point p) const { return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y; }
    constexpr bool contains(const Box& other) const { return contains(other.min) && contains(other.max); }
    constexpr bool overlaps(const Box& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }

    constexpr Box including(Point p) const { return {spanning(min, p).min, spanning(max, p).max}; }
    constexpr Box including(const Box& other) const { return including(other.min).including(other.max); }
    constexpr Box grown(int margin) const { return {min - Point{margin, margin}, max + Point{margin, margin}}; }
    constexpr Box moved(Point offset) const { return {min + offset, max + offset}; }

    friend constexpr bool operator==(const Box&, const Box&) = default;
};

/// Where a point lies as seen from a centre.
struct Polar {
    int radius = 0;
    Angle angle;
};

/// Turns a point about the origin. A negative angle turns by its size and then mirrors about the y axis, so
/// `-full_turn` only mirrors. Quarter turns are exact.
Point rotate_point(Point p, Angle angle);

/// The inverse of `rotate_point`.
Point unrotate_point(Point p, Angle angle);

/// What `rotate_point` makes of a direction. The result is less than a full turn in size and may be negative.
Angle rotate_angle(Angle direction, Angle angle);

/// The box spanned by the turned corners `min` and `max`: the turned box itself for quarter turns.
Box rotate_box(const Box& box, Angle angle);

/// Both values divided by the square root of two, truncated.
Point scale_45(std::int64_t u, std::int64_t v);

/// The point at that distance and direction from the centre, to the nearest unit (halves go down).
Point polar_to_xy(Point centre, int radius, Angle direction);

/// The `distance` of a point from the centre and its direction as `angle64` gives it.
Polar xy_to_polar(Point centre, Point p);

constexpr std::int64_t dist_squared(Point a, Point b) {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    return dx * dx + dy * dy;
}

/// Exact along an axis, else the nearest unit; beyond 4634 units it may be up to one unit short.
int distance(Point a, Point b);

} // namespace quastell
