/*
 * Turns points, directions and boxes about the origin and converts between plane and polar
 * coordinates. Multiples of an eighth turn are done with swaps, sign changes and a division by the
 * root of two; other angles go through polar form and are rounded there. A negative angle adds a
 * mirroring, which the point, inverse and direction functions must all treat alike.
 */
#include "foundation/geom/point.h"

#include "foundation/geom/trigonometry.h"

#include <cstdlib>

namespace quastell {
namespace {

// Sizes below 30000 use a factor with one more digit. The division truncates towards zero, so 100
// gives 70 and -100 gives -70.
int over_root_two(std::int64_t value) {
    constexpr std::int64_t coarse_from = 30000;
    return static_cast<int>(std::abs(value) >= coarse_from ? value * 7071 / 10'000 : value * 70711 / 100'000);
}

/// `length` times a scaled sine or cosine, to the nearest unit with halves going down.
int projected(int length, int factor) {
    constexpr int half = trig_scale / 2;
    const std::int64_t product = std::int64_t{length} * factor;
    // Integer division truncates, so each sign needs its own correction: 2.5 becomes 2 and -2.5
    // becomes -3.
    return static_cast<int>((product >= 0 ? product + half - 1 : product - half) / trig_scale);
}

Point turned_by_quarters(Point p, int quarters) {
    switch (quarters) {
    case 1:
        return {-p.y, p.x};
    case 2:
        return -p;
    case 3:
        return {p.y, -p.x};
    default:
        return p;
    }
}

/// Turns counter-clockwise by a positive angle and clockwise by a negative one.
Point turned(Point p, Angle angle) {
    const Angle turn = normalized(angle);
    if (turn % eighth_turn != no_turn) {
        const Polar polar = xy_to_polar({}, p);
        return polar_to_xy({}, polar.radius, polar.angle + turn);
    }
    const Point q = turned_by_quarters(p, turn / quarter_turn);
    if (turn % quarter_turn == no_turn)
        return q;
    // The remaining eighth turn follows the quarters: (10, 0) turned by one eighth gives (7, 7).
    return scale_45(std::int64_t{q.x} - q.y, std::int64_t{q.x} + q.y);
}

Point mirrored(Point p) {
    return {-p.x, p.y};
}

} // namespace

Point rotate_point(Point p, Angle angle) {
    return angle < no_turn ? mirrored(turned(p, -(angle % full_turn))) : turned(p, angle);
}

Point unrotate_point(Point p, Angle angle) {
    // Undoes the steps in reverse order, so the mirroring comes first. Where turning rounds, the
    // original point may not come back exactly.
    return angle < no_turn ? turned(mirrored(p), angle) : turned(p, -angle);
}

Angle rotate_angle(Angle direction, Angle angle) {
    // Mirroring takes a direction d to a half turn minus d. In degrees, 30 turned by -90 goes to
    // 120 and is then mirrored to 60.
    if (angle < no_turn)
        return ((half_turn - direction) % full_turn + angle + full_turn) % full_turn;
    return (direction + angle) % full_turn;
}

Box rotate_box(const Box& box, Angle angle) {
    // Turning can swap which corner is the lower one, so the box is sorted again: (0, 0) to (10,
    // 4) after a quarter turn spans (-4, 0) to (0, 10).
    return Box::spanning(rotate_point(box.min, angle), rotate_point(box.max, angle));
}

Point scale_45(std::int64_t u, std::int64_t v) {
    return {over_root_two(u), over_root_two(v)};
}

Point polar_to_xy(Point centre, int radius, Angle direction) {
    return centre + Point{projected(radius, cos64(direction)), projected(radius, sin64(direction))};
}

Polar xy_to_polar(Point centre, Point p) {
    return {distance(centre, p), angle64(p.y - centre.y, p.x - centre.x)};
}

int distance(Point a, Point b) {
    if (a.x == b.x)
        return std::abs(a.y - b.y);
    if (a.y == b.y)
        return std::abs(a.x - b.x);
    return rounded_root(dist_squared(a, b));
}

} // namespace quastell
