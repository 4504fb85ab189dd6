// The area that a sweep along a segment searches, for traces and for pads alike.
#pragma once

#include "foundation/geom/figures.h"

namespace quastell::schematic {

/// A point in the frame in which the diagonals are upright: x - y and x + y.
constexpr Point diagonal_frame(Point p) {
    return {p.x - p.y, p.x + p.y};
}

constexpr Box diagonal_bounds(const gline& segment) {
    return Box::spanning(diagonal_frame(segment.first()), diagonal_frame(segment.second()));
}

/// What two boxes have in common, one upright and one in the diagonal frame.
struct SweepArea {
    Box upright;
    Box diagonal;

    /// The whole of a box.
    static constexpr SweepArea filling(const Box& box) {
        return {box, {{box.min.x - box.max.y, box.min.x + box.min.y}, {box.max.x - box.min.y, box.max.x + box.max.y}}};
    }

    /// At least all points within the tolerance of a segment.
    static constexpr SweepArea along(const gline& segment, int tolerance) {
        const Box upright = segment.box().grown(tolerance);
        if (segment.dx() == 0 || segment.dy() == 0)
            return filling(upright);
        // Lengths in the diagonal frame are larger by the root of two; one and a half covers that.
        return {upright, diagonal_bounds(segment).grown((3 * tolerance + 1) >> 1)};
    }

    constexpr bool contains(Point p) const { return upright.contains(p) && diagonal.contains(diagonal_frame(p)); }

    /// Exact for a segment that is horizontal, vertical or diagonal; another may yet pass by.
    constexpr bool may_meet(const gline& segment) const {
        return upright.overlaps(segment.box()) && diagonal.overlaps(diagonal_bounds(segment));
    }
};

} // namespace quastell::schematic
