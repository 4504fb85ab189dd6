/*
 * Keeps a singly linked chain of points whose nodes come from a shared pool. Insertion and removal
 * work through the link that leads to a node, with null standing for the place before the first,
 * so the head needs no special case. Both keep `last_` on the final node, or null when the list is
 * empty.
 */
#include "foundation/geom/point_list.h"

#include "foundation/geom/pools.h"

#include <utility>

namespace quastell {

PointList::PointList() : pool_(geometry_pool<link_point>()) {}

PointList::PointList(PointList&& other) noexcept {
    *this = std::move(other);
}

PointList& PointList::operator=(PointList&& other) noexcept {
    // The old nodes must go back before `pool_` changes, because they belong to the old pool. The
    // source keeps its pool and stays usable as an empty list.
    point_list_free();
    pool_ = other.pool_;
    first_ = std::exchange(other.first_, nullptr);
    last_ = std::exchange(other.last_, nullptr);
    return *this;
}

PointList PointList::point_list_from_array(std::span<const Point> points) {
    PointList list;
    for (const Point p : points)
        list.point_append(p);
    return list;
}

std::vector<Point> PointList::point_list_to_array() const {
    std::vector<Point> points;
    for (const Point p : *this)
        points.push_back(p);
    return points;
}

link_point& PointList::point_insert(link_point* after, Point point) {
    link_point* const node = point_new(point);
    node->next = std::exchange(link_after(after != nullptr ? after : last_), node);
    if (node->next == nullptr)
        last_ = node;
    return *node;
}

void PointList::point_remove(const link_point& node) {
    // Nodes know only their successor, so the search tracks the place before each one and compares
    // addresses, not coordinates.
    for (link_point* before = nullptr; link_after(before) != nullptr; before = link_after(before))
        if (link_after(before) == &node)
            return remove_after(before);
}

void PointList::point_walk(FunctionRef<bool(link_point&)> visit) {
    // The successor is read before the visit, which lets `visit` free its node; the following node
    // must stay in place.
    for (link_point* next = first_; next != nullptr;)
        if (!visit(*std::exchange(next, next->next)))
            return;
}

void PointList::point_list_assign(const PointList& source) {
    link_point* filled = nullptr;
    for (const Point p : source) {
        filled = link_after(filled) != nullptr ? link_after(filled) : &point_append(p);
        filled->point = p;
    }
    // Drops what the source did not fill: three points assigned to five nodes free two, and an
    // empty source frees all five.
    cut_after(filled);
}

// There must be a node behind the given place.
void PointList::remove_after(link_point* node) {
    link_point*& link = link_after(node);
    point_free(std::exchange(link, link->next));
    if (link == nullptr)
        last_ = node;
}

void PointList::cut_after(link_point* node) {
    while (link_after(node) != nullptr)
        remove_after(node);
}

} // namespace quastell
