/*
 * Builds, moves and turns closed outlines and lists of them, keeping each outline's box in step
 * with its points. Most operations change the points first and then recompute the box with
 * `gpoly_bbox`; the list operations apply the single-polygon ones to each entry.
 */
#include "foundation/geom/polygon.h"

#include <utility>

namespace quastell {

void gpoly_bbox(gpoly& polygon) {
    // Starts from the first point because a box can only grow here; starting from `whole_plane`
    // would never shrink to the outline.
    polygon.box = polygon.points.empty() ? whole_plane : Box{polygon.points.front(), polygon.points.front()};
    for (const Point p : polygon.points)
        polygon.box = polygon.box.including(p);
}

void gpoly_add_array(gpoly& polygon, std::span<const Point> points) {
    // The box is left as it was, so the caller has to refresh it.
    polygon.points.insert(polygon.points.end(), points.begin(), points.end());
}

void gpoly_set_array(gpoly& polygon, std::span<const Point> points) {
    // The new polygon is complete before the old one is replaced, so the points may come from the
    // polygon itself.
    polygon = gpoly_from_array(points);
}

gpoly gpoly_from_array(std::span<const Point> points) {
    gpoly polygon;
    gpoly_add_array(polygon, points);
    gpoly_bbox(polygon);
    return polygon;
}

gpoly gpoly_copy(const gpoly& polygon) {
    // Going through the list form drops neighbouring repeats, so the copy can have fewer points
    // than its source. A last point equal to the first stays.
    return gpoly_from_list(polygon.points);
}

gpoly& gpoly_move(gpoly& polygon, Point offset) {
    for (Point& p : polygon.points)
        p += offset;
    // Recomputing, not shifting, the box keeps `whole_plane` for a polygon without points.
    gpoly_bbox(polygon);
    return polygon;
}

void gpoly_rotate_into(const gpoly& source, gpoly& target, Angle angle) {
    target.points = source.points;
    for (Point& p : target.points)
        p = rotate_point(p, angle);
    gpoly_bbox(target);
}

gpoly& poly_list_push(poly_list& list, gpoly polygon) {
    return list.emplace_front(std::move(polygon));
}

gpoly& poly_list_append(poly_list& list, gpoly polygon) {
    return list.emplace_back(std::move(polygon));
}

void poly_list_free_node(poly_list& list, const poly_list::const_iterator& node) {
    // Erasing from the middle of a deque invalidates every iterator and reference into it.
    list.erase(node);
}

void poly_list_free(poly_list& list) {
    list.clear();
}

poly_list poly_list_clone(const poly_list& list) {
    poly_list clone;
    for (const gpoly& polygon : list)
        poly_list_append(clone, gpoly_copy(polygon));
    return clone;
}

poly_list poly_list_copy(const poly_list& list) {
    poly_list copy;
    // Pushing each copy at the head is what reverses the order.
    for (const gpoly& polygon : list)
        poly_list_push(copy, gpoly_copy(polygon));
    return copy;
}

void poly_list_move(poly_list& list, Point offset) {
    for (gpoly& polygon : list)
        gpoly_move(polygon, offset);
}

void poly_list_rotate_into(const poly_list& source, poly_list& target, Angle angle) {
    // Resizing first gives every source entry a partner and drops surplus ones; it changes nothing
    // when both are the same list.
    target.resize(source.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        gpoly_rotate_into(source[i], target[i], angle);
}

} // namespace quastell
