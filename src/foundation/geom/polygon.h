// Closed outlines, and the lists of them that make up an area with its holes.
#pragma once

#include "foundation/geom/point.h"

#include <cstddef>
#include <deque>
#include <span>
#include <vector>

namespace quastell {

/// The box of a polygon without points.
inline constexpr Box whole_plane{{-32767, -32767}, {32767, 32767}};

/// The last point joins the first. Whoever changes `points` directly or adds to them calls `gpoly_bbox` afterwards.
struct gpoly {
    std::vector<Point> points;
    Box box = whole_plane;

    friend bool operator==(const gpoly&, const gpoly&) = default;
};

void gpoly_bbox(gpoly& polygon);

// The `array` operations take every point. The `list` operations drop a point that repeats the one before it, and
// take any sequence of points, a `PointList` or a vector alike.

void gpoly_add_array(gpoly& polygon, std::span<const Point> points);
void gpoly_set_array(gpoly& polygon, std::span<const Point> points);
gpoly gpoly_from_array(std::span<const Point> points);

template <class Points>
void gpoly_add_list(gpoly& polygon, const Points& points) {
    const std::size_t old_size = polygon.points.size();
    for (const Point p : points)
        if (polygon.points.size() == old_size || polygon.points.back() != p)
            polygon.points.push_back(p);
}

template <class Points>
gpoly gpoly_from_list(const Points& points) {
    gpoly polygon;
    gpoly_add_list(polygon, points);
    gpoly_bbox(polygon);
    return polygon;
}

template <class Points>
void gpoly_set_list(gpoly& polygon, const Points& points) {
    polygon = gpoly_from_list(points);
}

/// A copy without repeated points.
gpoly gpoly_copy(const gpoly& polygon);

gpoly& gpoly_move(gpoly& polygon, Point offset);

/// Makes the target the source turned by `rotate_point`. They may be the same polygon.
void gpoly_rotate_into(const gpoly& source, gpoly& target, Angle angle);

using poly_list = std::deque<gpoly>;

/// Adds a polygon at the head, or at the end, of the list.
gpoly& poly_list_push(poly_list& list, gpoly polygon);
gpoly& poly_list_append(poly_list& list, gpoly polygon);

void poly_list_free_node(poly_list& list, const poly_list::const_iterator& node);
void poly_list_free(poly_list& list);

/// A `gpoly_copy` of every polygon: `clone` keeps their order, `copy` reverses it.
poly_list poly_list_clone(const poly_list& list);
poly_list poly_list_copy(const poly_list& list);

void poly_list_move(poly_list& list, Point offset);
void poly_list_rotate_into(const poly_list& source, poly_list& target, Angle angle);

/// Calls `visit(from, to)` for every edge of every polygon, in order.
template <class Visit>
void poly_list_edges(const poly_list& list, Visit&& visit) {
    for (const gpoly& polygon : list)
        for (std::size_t i = 0; i < polygon.points.size(); ++i)
            visit(polygon.points[i], polygon.points[(i + 1) % polygon.points.size()]);
}

} // namespace quastell
