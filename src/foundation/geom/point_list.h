// A chain of points in the geometry pools, for outlines that are edited in the middle. An outline that only grows is
// simpler as a vector; `gpoly_from_list` takes either.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/geom/point.h"
#include "foundation/support/core/function_ref.h"

#include <memory>
#include <span>
#include <vector>

namespace quastell {

struct link_point {
    link_point* next = nullptr;
    Point point;
};

/// Owns its nodes, which never move.
class PointList {
public:
    struct Iterator {
        const link_point* node;

        Point operator*() const { return node->point; }
        void operator++() { node = node->next; }
        friend bool operator==(Iterator, Iterator) = default;
    };

    PointList();
    PointList(PointList&& other) noexcept;
    PointList& operator=(PointList&& other) noexcept;
    ~PointList() { point_list_free(); }

    static PointList point_list_from_array(std::span<const Point> points);
    std::vector<Point> point_list_to_array() const;

    Iterator begin() const { return {first_}; }
    Iterator end() const { return {nullptr}; }

    /// Null for an empty list.
    link_point* point_last() const { return last_; }

    /// Adds a node behind `after`, or at the end when that is null.
    link_point& point_insert(link_point* after, Point point);
    link_point& point_append(Point point) { return point_insert(nullptr, point); }

    /// Frees the node, unless it is not in this list.
    void point_remove(const link_point& node);

    /// Visits the nodes for as long as `visit` answers true. It may remove the node that it is given.
    void point_walk(FunctionRef<bool(link_point&)> visit);

    /// Takes on the source's points, in the nodes that it has as far as they go.
    void point_list_assign(const PointList& source);

    void point_list_free() { cut_after(nullptr); }

private:
    link_point* point_new(Point point) { return pool_->create(link_point{.point = point}); }
    void point_free(link_point* node) { pool_->destroy(node); }

    /// In these three a null node is the place before the first.
    link_point*& link_after(link_point* node) { return node != nullptr ? node->next : first_; }
    void remove_after(link_point* node);
    void cut_after(link_point* node);

    std::shared_ptr<Pool<link_point>> pool_;
    link_point* first_ = nullptr;
    link_point* last_ = nullptr;
};

} // namespace quastell
