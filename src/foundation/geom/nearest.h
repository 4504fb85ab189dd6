// The nearest points of segments, boxes and arcs, and the squared distances between them.
#pragma once

#include "foundation/geom/intersection.h"

#include <cstdint>

namespace quastell {

/// Where a search for the smallest squared distance starts, and what it answers when it finds nothing.
inline constexpr std::int64_t nothing_near = 2'000'000'000;

/// The foot of the perpendicular from the point to the endless line.
Point gpntlnin(Point p, const gline& line);

/// The nearest point of the segment.
Point gpnttoln(Point p, const gline& line);

/// A point as seen from an arc's centre.
struct Bearing {
    int distance = 0;
    Angle angle;
    bool within_arc = false;
};

Bearing gpntbrad(Point p, const garc& arc);

/// The nearest point of the arc; of two ends equally near, the start.
Point gpnttoar(Point p, const garc& arc);

std::int64_t gsqpntln(Point p, const gline& line);
std::int64_t gsqpntar(Point p, const garc& arc);

/// To the outline of the box, from outside or from inside.
std::int64_t gsqpntbx(Point p, const gbox& box);

/// How close two figures come, and where.
struct Approach {
    std::int64_t distance_sq = 0;
    Point on_first;
    Point on_second;
    /// The one or two points where the figures cross; when they do not, `on_first` alone.
    Meeting contacts;
};

/// Parallel horizontal or vertical segments that overlap are closest at the start of the overlap.
Approach gsqlnln_points(const gline& a, const gline& b);
Approach gsqlnarc_points(const gline& line, const garc& arc);
Approach gsqarcar_points(const garc& a, const garc& b);

inline std::int64_t gsqlnln(const gline& a, const gline& b) {
    return gsqlnln_points(a, b).distance_sq;
}
inline std::int64_t gsqlnarc(const gline& line, const garc& arc) {
    return gsqlnarc_points(line, arc).distance_sq;
}
inline std::int64_t gsqarcar(const garc& a, const garc& b) {
    return gsqarcar_points(a, b).distance_sq;
}

} // namespace quastell
