// Covers an area with parallel strokes. Outlines and holes count alike: a point is inside when an odd number of the
// list's polygons surround it.
#pragma once

#include "foundation/geom/polygon.h"
#include "foundation/support/core/function_ref.h"

namespace quastell {

/// A set of bits, as plot files give it. The empty set hatches horizontally.
enum class HatchDirections { horizontal = 1, vertical = 2, rising = 4, falling = 8 };

constexpr HatchDirections operator|(HatchDirections a, HatchDirections b) {
    return static_cast<HatchDirections>(static_cast<int>(a) | static_cast<int>(b));
}

using HatchStroke = FunctionRef<void(Point from, Point to)>;

/// One pass for each direction, in the order of their bits, with strokes `step` apart (at least 1). Each stroke stops
/// half a pen width short of the outline at both ends; one that has no length left is not drawn.
void hatch_fill(const poly_list& area, HatchDirections directions, int step, int pen_width, HatchStroke draw);

/// The horizontal pass: rows upwards from the lowest polygon, each row from left to right.
void hatch_scan(const poly_list& area, int step, int pen_width, HatchStroke draw);

/// The order of the crossings on a row: negative when `a` comes first.
constexpr int hatch_cmp_x(Point a, Point b) {
    return a.x - b.x;
}

} // namespace quastell
