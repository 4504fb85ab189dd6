// Cutting lines and polygons to the window of a printer band. A point on an edge is inside.
#pragma once

#include "foundation/geom/point.h"

#include <optional>
#include <vector>

namespace quastell::plotout {

enum class WindowSide { inside = 0, x_min = 2, x_max = -2, y_min = 1, y_max = -1 };

/// Puts the point on the first edge that it lies beyond, X before Y, and tells which. Only one coordinate changes.
WindowSide clamp_to_window(const Box& window, Point& p);

/// The Y of the line through `a` and `b` at that X. The line is not vertical.
int interpolate_at(Point a, Point b, int x);

/// The point of the line through `a` and `b` at that X; nothing for a vertical line.
std::optional<Point> intersect_at(Point a, Point b, int x);

/// Shortens a line to the part inside the window. False when there is none.
bool clip_line(const Box& window, Point& from, Point& to);

/// Each keeps the part of a closed polygon on the inner side of one edge; a polygon wholly outside ends up empty.
void clip_x_min(std::vector<Point>& polygon, int edge);
void clip_x_max(std::vector<Point>& polygon, int edge);
void clip_y_min(std::vector<Point>& polygon, int edge);
void clip_y_max(std::vector<Point>& polygon, int edge);

} // namespace quastell::plotout
