/*
 * Finds where segments, endless lines, boxes, circles and arcs meet. The line and arc queries
 * first work out points for the endless line or the full circle; on_line and on_arc then drop
 * those outside the segment or the arc. at_x, at_y and common_chord divide without a check, so
 * their callers first rule out a divisor of 0.
 */
#include "foundation/geom/intersection.h"

#include "foundation/geom/nearest.h"
#include "foundation/geom/rounding.h"
#include "foundation/geom/trigonometry.h"

#include <cmath>
#include <cstdlib>

namespace quastell {
namespace {

constexpr Box sheet_coordinates{{-32768, -32768}, {32767, 32767}};

/// The point of a line that is not vertical at that x.
Point at_x(const gline& line, int x) {
    const std::int64_t rise = rounding::quotient(std::int64_t{x - line.first().x} * line.dy(), line.dx());
    return {x, rounding::coordinate(line.first().y + rise)};
}

/// The point of a line that is not horizontal at that y.
Point at_y(const gline& line, int y) {
    const std::int64_t run = rounding::quotient(std::int64_t{y - line.first().y} * line.dx(), line.dy());
    return {rounding::coordinate(line.first().x + run), y};
}

std::int64_t cross_product(Point a, Point b) {
    return std::int64_t{a.x} * b.y - std::int64_t{a.y} * b.x;
}

// The crossing lies share / divisor of the way along a. For (0, 0)-(4, 2) and (0, 3)-(3, 0) that
// is -9 / -18, so halfway, at (2, 1). Parallel lines make the divisor 0.
std::optional<Point> slanted_crossing(const gline& a, const gline& b) {
    const Point along_b{b.dx(), b.dy()};
    const auto divisor = static_cast<double>(cross_product({a.dx(), a.dy()}, along_b));
    if (divisor == 0)
        return std::nullopt;
    const auto share = static_cast<double>(cross_product(b.first() - a.first(), along_b));
    return rounding::offset_from(a.first(), a.dx() * share / divisor, a.dy() * share / divisor);
}

std::optional<Point> crossing(const gline& a, const gline& b) {
    // Two lines of one kind other than any_angle are parallel. Past this test a horizontal or
    // vertical line never faces another of its kind, so at_y and at_x below have a divisor other
    // than 0.
    if (a.kind() == b.kind() && a.kind() != LineKind::any_angle)
        return std::nullopt;
    if (a.dy() == 0)
        return at_y(b, a.first().y);
    if (b.dy() == 0)
        return at_y(a, b.first().y);
    if (a.dx() == 0)
        return at_x(b, a.first().x);
    if (b.dx() == 0)
        return at_x(a, b.first().x);
    return slanted_crossing(a, b);
}

template <class Test>
Meeting those_that(const Meeting& meeting, Test passes) {
    Meeting kept;
    for (const Point p : meeting)
        if (passes(p))
            kept = kept.empty() ? Meeting{p} : Meeting{kept[0], p};
    return kept;
}

Meeting within(const Box& box, const Meeting& meeting) {
    return those_that(meeting, [&](Point p) { return box.contains(p); });
}

Meeting on_line(const gline& line, Extent extent, const Meeting& meeting) {
    return extent == Extent::segment ? within(line.box(), meeting) : meeting;
}

Meeting on_arc(const garc& arc, const Meeting& meeting) {
    return those_that(meeting, [&](Point p) { return gpntbrad(p, arc).within_arc; });
}

// A tangent, or a chord so short that both ends round to the same unit, counts as one point.
Meeting distinct(Point a, Point b) {
    return a == b ? Meeting{a} : Meeting{a, b};
}

/// Where the endless line enters and leaves the box, the left and right edges first.
Meeting passage(const gline& line, const Box& box) {
    const Meeting sides = line.dx() == 0 ? Meeting{} : within(box, {at_x(line, box.min.x), at_x(line, box.max.x)});
    const Meeting lids = line.dy() == 0 ? Meeting{} : within(box, {at_y(line, box.min.y), at_y(line, box.max.y)});
    if (sides.count() == 2 || (sides.empty() && lids.empty()))
        return sides;
    // Near a corner one passage shows on two edges, so the way out is the point farthest from the way in.
    const Point entry = sides.empty() ? lids[0] : sides[0];
    // Starting from the entry makes a single touched point come back twice. For the box (0,
    // 0)-(10, 10) and the line y = x + 5, the entry is (0, 5) and the exit (5, 10).
    Point exit = entry;
    for (const Point p : lids)
        if (dist_squared(entry, p) > dist_squared(entry, exit))
            exit = p;
    return {entry, exit};
}

/// Slides an end of a segment that meets the box along the segment until it is in the box.
Point pulled_into(const Box& box, const gline& line, Point end) {
    // The segment must meet the box, or a vertical one could be asked for its point at another x.
    // With the box (0, 0)-(10, 10), the end (-4, -6) of a segment to (6, 4) moves to (0, -2), then
    // to (2, 0).
    if (const int x = std::clamp(end.x, box.min.x, box.max.x); x != end.x)
        end = at_x(line, x);
    if (const int y = std::clamp(end.y, box.min.y, box.max.y); y != end.y)
        end = at_y(line, y);
    return {std::clamp(end.x, box.min.x, box.max.x), end.y};
}

std::int64_t squared(int value) {
    return std::int64_t{value} * value;
}

/// The ends of the chord that the endless line cuts from the circle.
Meeting chord(const gline& line, const Circle& circle) {
    const Point foot = gpntlnin(circle.centre, line);
    // By Pythagoras, a radius of 5 and a foot 3 from the centre give half a chord of 4. A negative
    // value means that the line misses the circle.
    const std::int64_t half_chord_sq = squared(circle.radius) - dist_squared(foot, circle.centre);
    if (half_chord_sq < 0)
        return {};
    const int half_chord = rounded_root(half_chord_sq);
    // A line of no length also has a dy of 0 and leaves here, before the division by its length.
    if (line.dy() == 0)
        return distinct(foot + Point{half_chord, 0}, foot - Point{half_chord, 0});
    const double share = half_chord / std::hypot(line.dx(), line.dy());
    return distinct(rounding::offset_from(foot, line.dx() * share, line.dy() * share),
                    rounding::offset_from(foot, -line.dx() * share, -line.dy() * share));
}

/// The ends of the common chord of two circles with different centres that cross or all but touch.
Meeting common_chord(const Circle& a, const Circle& b) {
    const Point apart = b.centre - a.centre;
    const double gap = std::hypot(apart.x, apart.y);
    const double radius = std::abs(a.radius);
    const auto power = static_cast<double>(squared(a.radius) - squared(b.radius) + dist_squared(a.centre, b.centre));
    // How far the chord is from a's centre, towards b: radii 5 and 5 with a gap of 6 give 36 / 12
    // = 3, and half a chord of 4. Without the clamp, circles that just miss each other would lead
    // to the root of a negative number.
    const double along = std::clamp(power / (2 * gap), -radius, radius);
    const auto end = [&](double across) {
        return rounding::offset_from(a.centre, (along * apart.x - across * apart.y) / gap,
                                     (along * apart.y + across * apart.x) / gap);
    };
    const double half_chord = std::sqrt((radius - along) * (radius + along));
    return distinct(end(half_chord), end(-half_chord));
}

} // namespace

std::optional<Point> glnlnint(const gline& a, const gline& b, Extent extent) {
    if (extent == Extent::segment && !a.box().overlaps(b.box()))
        return std::nullopt;
    const std::optional<Point> p = crossing(a, b);
    if (!p)
        return std::nullopt;
    const bool in_range =
        extent == Extent::segment ? a.box().contains(*p) && b.box().contains(*p) : sheet_coordinates.contains(*p);
    return in_range ? p : std::nullopt;
}

bool glninbox(const gline& line, const gbox& box) {
    if (!line.box().overlaps(box))
        return false;
    // The box of a horizontal or vertical segment is the segment itself, so the overlap settles
    // it. A slanted one may still pass a corner of the box.
    if (line.dx() == 0 || line.dy() == 0)
        return true;
    // Stepping along the longer axis keeps the rounding within half a unit of the line.
    if (line.dx() >= std::abs(line.dy()))
        return Box::spanning(at_x(line, box.min.x), at_x(line, box.max.x)).overlaps(box);
    return Box::spanning(at_y(line, box.min.y), at_y(line, box.max.y)).overlaps(box);
}

Meeting glnboxin(const gline& line, const gbox& box, Extent extent) {
    // For a point, passage would skip all four edges, so it gets a horizontal line of length 1
    // instead. on_line still filters by the original point.
    const bool is_point = line.first() == line.second();
    return on_line(line, extent, passage(is_point ? gline{line.first(), line.first() + Point{1, 0}} : line, box));
}

std::optional<gline> gln_clip_box(const gline& line, const gbox& box) {
    if (!glninbox(line, box))
        return std::nullopt;
    return gline{pulled_into(box, line, line.first()), pulled_into(box, line, line.second())};
}

bool gboxibox(const gbox& a, const gbox& b) {
    // Coordinates are whole, so b is strictly inside a when b grown by 1 still fits: 1 to 9 within
    // 0 to 10 does, 0 to 9 does not.
    return a.overlaps(b) && !a.contains(b.grown(1));
}

Meeting glncirin(const gline& line, const garc& arc, Extent extent) {
    if (!glninbox(line, arc.circle().box()))
        return {};
    return on_line(line, extent, chord(line, arc.circle()));
}

Meeting glnarcin(const gline& line, const garc& arc, Extent extent) {
    return on_arc(arc, glncirin(line, arc, extent));
}

Meeting gcirciri(const garc& a, const garc& b) {
    if (!a.circle().box().overlaps(b.circle().box()) || a.centre() == b.centre())
        return {};
    const int gap = distance(a.centre(), b.centre());
    // Circles too far apart, or one within the other, do not meet. Equality passes, so that
    // touching circles still give their point.
    if (gap > a.radius() + b.radius() || gap < std::abs(a.radius() - b.radius()))
        return {};
    return common_chord(a.circle(), b.circle());
}

Meeting garcarci(const garc& a, const garc& b) {
    return on_arc(a, on_arc(b, gcirciri(a, b)));
}

bool garcibox(const garc& arc, const gbox& box) {
    const Box& reach = arc.box();
    if (!reach.overlaps(box))
        return false;
    // An end on an edge is looked at directly: the direction of a rounded crossing may fall just beside the arc.
    if (const ArcEnds ends = garc_ends(arc); box.contains(ends.start) || box.contains(ends.end))
        return true;
    const BoxEdges edges = gbox_edges(box);
    const auto meets = [&](const gline& edge) { return !glnarcin(edge, arc, Extent::segment).empty(); };
    // With both ends outside, an arc that enters the box must cross an edge and so reach beyond
    // it. Edges that the arc's own box does not pass need no test.
    return (reach.min.y < box.min.y && meets(edges.bottom)) || (reach.max.y > box.max.y && meets(edges.top)) ||
           (reach.min.x < box.min.x && meets(edges.left)) || (reach.max.x > box.max.x && meets(edges.right));
}

} // namespace quastell
