// Directions, points on circles, and arcs cut into chords, in the coordinates of a plot.
#pragma once

#include "foundation/geom/point.h"

namespace quastell::plotout {

/// An arc with both its ends given, so that what follows it starts exactly where the caller thinks.
struct PlotArc {
    Point start;
    Point centre;
    Point end;
    int radius = 0;
    Angle sweep; ///< positive is counter-clockwise
};

/// The direction from one point to another, from minus to plus a half turn. Equal points give a quarter turn.
Angle vector_angle(Point from, Point to);

/// The direction from one point to another, from 0 to below a full turn. Equal points give a quarter turn.
Angle heading(Point from, Point to);

/// The `distance` and the `heading`.
Polar dist_angle(Point from, Point to);

/// The same change of direction the short way round, from minus to plus a half turn.
Angle shortest_turn(Angle turn);

/// The point in that direction from the centre; its offset is cut towards zero.
Point circle_point(Point centre, int radius, Angle direction);

/// The angle of one chord of an arc, from 1 to 90 degrees. `chord_k` is the device's `arc_chord_k`.
Angle arc_step(int chord_k, int radius, Angle sweep);

/// Calls `visit` with every point of an arc after its start, the end of the sweep last.
template <class Visit>
void arc_points(int chord_k, Point start, Point centre, int radius, Angle sweep, Visit&& visit) {
    const Angle step = arc_step(chord_k, radius, sweep);
    const Angle first = vector_angle(centre, start);
    for (Angle walked = step; walked < magnitude(sweep); walked += step)
        visit(circle_point(centre, radius, sweep < no_turn ? first - walked : first + walked));
    visit(circle_point(centre, radius, first + sweep));
}

} // namespace quastell::plotout
