// Where lines, boxes and arcs meet. Computed points are rounded to the nearest unit, halves going up.
#pragma once

#include "foundation/geom/figures.h"

#include <array>
#include <cstddef>
#include <optional>

namespace quastell {

/// Whether a `gline` stands for the endless line through its ends or for the segment between them.
enum class Extent { line = 0, segment = 1 };

/// None, one or two points.
class Meeting {
public:
    constexpr Meeting() = default;
    constexpr explicit Meeting(Point only) : points_{only, only}, count_(1) {}
    constexpr Meeting(Point first, Point second) : points_{first, second}, count_(2) {}

    constexpr int count() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr Point operator[](std::size_t index) const { return points_[index]; }
    constexpr const Point* begin() const { return points_.data(); }
    constexpr const Point* end() const { return points_.data() + count_; }

private:
    std::array<Point, 2> points_{};
    int count_ = 0;
};

/// The crossing of two lines. Parallel lines have none, even where they overlap, and neither have endless lines that
/// cross beyond the 16-bit coordinates of a sheet.
std::optional<Point> glnlnint(const gline& a, const gline& b, Extent extent);

/// Whether any part of the segment lies in the box.
bool glninbox(const gline& line, const gbox& box);

/// Where the line enters and leaves the box. A line that only touches a corner gives that corner twice.
Meeting glnboxin(const gline& line, const gbox& box, Extent extent);

/// The part of the segment that lies in the box.
std::optional<gline> gln_clip_box(const gline& line, const gbox& box);

/// Whether the outline of `a` has a point in `b`: the boxes overlap, and `b` is not strictly inside `a`.
bool gboxibox(const gbox& a, const gbox& b);

/// Where the line meets the arc's full circle. Whatever the extent, the segment itself must reach the circle's box.
Meeting glncirin(const gline& line, const garc& arc, Extent extent);

/// The points of `glncirin` that lie on the arc.
Meeting glnarcin(const gline& line, const garc& arc, Extent extent);

/// Where the full circles of two arcs meet. Concentric circles never do.
Meeting gcirciri(const garc& a, const garc& b);

/// The points of `gcirciri` that lie on both arcs.
Meeting garcarci(const garc& a, const garc& b);

/// Whether any part of the arc lies in the box.
bool garcibox(const garc& arc, const gbox& box);

} // namespace quastell
