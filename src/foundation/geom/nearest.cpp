/*
 * Measures how close points, segments, boxes and arcs come to each other, as squared distances in
 * 64 bits. The point queries project onto the line or take the bearing from the arc's centre, and
 * fall back to an end when that result lies outside the figure. The queries for two figures try
 * crossings and direct cases before comparing four pairs, each made of an end of one figure and
 * its nearest point on the other. Nothing is kept between calls.
 */
#include "foundation/geom/nearest.h"

#include "foundation/geom/rounding.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace quastell {
namespace {

/// How far along the line the point's foot lies: 0 at the first end, the squared length at the second.
std::int64_t progress(Point p, const gline& line) {
    const Point offset = p - line.first();
    return std::int64_t{offset.x} * line.dx() + std::int64_t{offset.y} * line.dy();
}

std::int64_t length_squared(const gline& line) {
    return dist_squared(line.first(), line.second());
}

// The argument order matters: the first point must lie on the first figure, because callers read
// `on_first` and `on_second` by it.
Approach between(Point on_first, Point on_second) {
    return {dist_squared(on_first, on_second), on_first, on_second, Meeting{on_first}};
}

// The meeting must hold at least one point, since its first entry serves as the nearest point on
// both figures.
Approach crossing_at(const Meeting& meeting) {
    return {0, meeting[0], meeting[0], meeting};
}

/// Of several equally close, the first.
Approach closest(std::initializer_list<Approach> candidates) {
    // The list must not be empty, as `std::min` has no answer for that.
    return std::min(candidates, [](const Approach& a, const Approach& b) { return a.distance_sq < b.distance_sq; });
}

/// Two horizontal or two vertical segments that run side by side, at the place where they begin to.
std::optional<Approach> side_by_side(const gline& a, const gline& b) {
    if (a.kind() != b.kind())
        return std::nullopt;
    // The larger of the two starts is where an overlap can begin, provided `first()` is the left
    // or lower end. Spans 0 to 10 and 4 to 20 give 4, which is within the smaller end, 10. Spans
    // that share a single coordinate still count.
    const Point start{std::max(a.first().x, b.first().x), std::max(a.first().y, b.first().y)};
    if (a.kind() == LineKind::horizontal && start.x <= std::min(a.second().x, b.second().x))
        return between({start.x, a.first().y}, {start.x, b.first().y});
    if (a.kind() == LineKind::vertical && start.y <= std::min(a.second().y, b.second().y))
        return between({a.first().x, start.y}, {b.first().x, start.y});
    return std::nullopt;
}

/// The points of two arcs in the given directions, if both arcs reach that far round.
std::optional<Approach> facing(const garc& a, Angle from_a, const garc& b, Angle from_b) {
    if (!a.covers(from_a) || !b.covers(from_b))
        return std::nullopt;
    return between(a.point_at(from_a), b.point_at(from_b));
}

/// Circles that do not meet are closest on the line through their centres, be they side by side or one in the other.
std::optional<Approach> along_line_of_centres(const garc& a, const garc& b) {
    // With radii 10 and 3 and centres 20 apart, the points face each other at 10 and 17 along the
    // line. With centres 4 apart, b lies inside a and both points lie in the direction of b, at 10
    // and 7. Circles that touch or cross pass all three tests and get no answer here.
    const auto [gap, towards_b] = xy_to_polar(a.centre(), b.centre());
    const Angle towards_a = towards_b + half_turn;
    if (gap > a.radius() + b.radius())
        return facing(a, towards_b, b, towards_a);
    if (gap < a.radius() - b.radius())
        return facing(a, towards_b, b, towards_b);
    if (gap < b.radius() - a.radius())
        return facing(a, towards_a, b, towards_a);
    return std::nullopt;
}

} // namespace

Point gpntlnin(Point p, const gline& line) {
    // A line whose two ends coincide also stops here, so the division below never meets a zero
    // length.
    if (line.dy() == 0)
        return {p.x, line.first().y};
    if (line.dx() == 0)
        return {line.first().x, p.y};
    // Dividing last keeps the halves of a diagonal exact.
    const auto share = static_cast<double>(progress(p, line));
    // For the line from (0, 0) to (10, 10) and the point (3, 4), share is 70 and whole is 200, so
    // each offset is 3.5 and the foot becomes (4, 4).
    const auto whole = static_cast<double>(length_squared(line));
    return rounding::offset_from(line.first(), line.dx() * share / whole, line.dy() * share / whole);
}

Point gpnttoln(Point p, const gline& line) {
    // Comparing whole numbers against both ends settles the clamping before any rounding. A
    // segment of zero length gives 0 here and so answers with its first end.
    const std::int64_t along = progress(p, line);
    if (along <= 0)
        return line.first();
    if (along >= length_squared(line))
        return line.second();
    return gpntlnin(p, line);
}

Bearing gpntbrad(Point p, const garc& arc) {
    const Polar polar = xy_to_polar(arc.centre(), p);
    return {polar.radius, polar.angle, arc.covers(polar.angle)};
}

Point gpnttoar(Point p, const garc& arc) {
    const Bearing bearing = gpntbrad(p, arc);
    if (bearing.within_arc)
        return arc.point_at(bearing.angle);
    // Compares the counter-clockwise way from the bearing to the start with the way from the end
    // to the bearing. In degrees, an arc from 0 to 90 seen at 200 gives 160 against 110, so the
    // end is nearer.
    const bool start_is_nearer = normalized(arc.start() - bearing.angle) <= normalized(bearing.angle - arc.end());
    return arc.point_at(start_is_nearer ? arc.start() : arc.end());
}

std::int64_t gsqpntln(Point p, const gline& line) {
    return dist_squared(p, gpnttoln(p, line));
}

std::int64_t gsqpntar(Point p, const garc& arc) {
    return dist_squared(p, gpnttoar(p, arc));
}

// The sides are measured as segments, so a point inside does not give 0: (5, 2) in a box from (0,
// 0) to (10, 10) gives 4.
std::int64_t gsqpntbx(Point p, const gbox& box) {
    const BoxEdges edges = gbox_edges(box);
    return std::min(
        {gsqpntln(p, edges.bottom), gsqpntln(p, edges.top), gsqpntln(p, edges.left), gsqpntln(p, edges.right)});
}

Approach gsqlnln_points(const gline& a, const gline& b) {
    if (const std::optional<Point> crossing = glnlnint(a, b, Extent::segment))
        return between(*crossing, *crossing);
    // This comes before the comparison of ends, which could settle on another equally close pair
    // along the overlap.
    if (const std::optional<Approach> parallel = side_by_side(a, b))
        return *parallel;
    // The last two pairs are turned round so that the point on `a` still comes first.
    return closest({between(a.first(), gpnttoln(a.first(), b)), between(a.second(), gpnttoln(a.second(), b)),
                    between(gpnttoln(b.first(), a), b.first()), between(gpnttoln(b.second(), a), b.second())});
}

Approach gsqlnarc_points(const gline& line, const garc& arc) {
    const Point innermost = gpnttoln(arc.centre(), line);
    // A segment whose point nearest the centre is on or outside the circle is closest along that
    // radius. This runs before the search for crossings, so a segment that just touches gets
    // distance 0 and one contact. With radius 10 and a distance of 15, the gap is 5 and the answer
    // 25.
    if (const Bearing bearing = gpntbrad(innermost, arc); bearing.within_arc && bearing.distance >= arc.radius()) {
        const std::int64_t gap = bearing.distance - arc.radius();
        return {gap * gap, innermost, arc.point_at(bearing.angle), Meeting{innermost}};
    }
    if (const Meeting meeting = glnarcin(line, arc, Extent::segment); !meeting.empty())
        return crossing_at(meeting);
    const auto [start, end] = garc_ends(arc);
    return closest({between(gpnttoln(start, line), start), between(gpnttoln(end, line), end),
                    between(line.first(), gpnttoar(line.first(), arc)),
                    between(line.second(), gpnttoar(line.second(), arc))});
}

Approach gsqarcar_points(const garc& a, const garc& b) {
    if (const Meeting meeting = garcarci(a, b); !meeting.empty())
        return crossing_at(meeting);
    // An empty answer means that the circles meet although the arcs do not, or that an arc stops
    // short of the line of centres; the ends decide then.
    if (const std::optional<Approach> direct = along_line_of_centres(a, b))
        return *direct;
    const ArcEnds of_a = garc_ends(a);
    const ArcEnds of_b = garc_ends(b);
    return closest({between(of_a.start, gpnttoar(of_a.start, b)), between(of_a.end, gpnttoar(of_a.end, b)),
                    between(gpnttoar(of_b.start, a), of_b.start), between(gpnttoar(of_b.end, a), of_b.end)});
}

} // namespace quastell
