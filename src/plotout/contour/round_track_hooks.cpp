/*
 * Gives a track its round ends and corners: a half circle at both ends, and an arc or a straight
 * cut where the outline breaks at a vertex. `plot_chain` calls back into the start, end and corner
 * hooks as its passes reach those places. The hooks hand the pen position on through
 * `contour::side`, so it must be current when each one returns.
 */
#include "plotout/contour/round_track_hooks.h"

#include "plotout/plotter.h"

namespace quastell::plotout {
namespace {

/// Half a circle, counter-clockwise, from where the outline pen stands to the other side of the centre.
void draw_cap(contour& chain, Point centre) {
    const Point end = centre - (chain.side - centre);
    chain.plotter().plot_arc({chain.side, centre, end, chain.pass_offset(), half_turn});
    chain.side = end;
}

} // namespace

void RoundTrackHooks::put_chain(contour& chain, bool fill) {
    chain.plot_chain(fill);
}

void RoundTrackHooks::outline_start(contour& chain, Angle direction) {
    chain_link& first = chain.first_link();
    // Starting on the left lets the counter-clockwise cap run behind the first point and end on
    // the right, where the right-hand pass begins. The left-hand pass later returns to this vertex
    // by the same offset.
    first.offset = -polar_to_xy({}, chain.pass_offset(), towards(Side::left, direction));
    chain.begin_outline(first.point - first.offset);
    draw_cap(chain, first.point);
}

void RoundTrackHooks::outline_end(contour& chain) {
    chain_link& last = chain.last_link();
    last.offset = polar_to_xy({}, chain.pass_offset(), towards(Side::left, last.out_angle));
    chain.reach_last_link();
    chain.outline_to(last.point - last.offset);
    draw_cap(chain, last.point);
}

void RoundTrackHooks::outline_arc_seg(contour& chain, const Corner& corner) {
    constexpr int degrees_per_radian = 57;
    const int radius = chain.pass_offset();
    const Point from = circle_point(corner.vertex, radius, corner.from);
    const Point to = circle_point(corner.vertex, radius, corner.to);
    // For a turn in degrees this compares the arc's length with the pen size. With radius 100 and
    // pen 20, a turn of 12 gives 1200 > 1140 and an arc; 11 gives 1100 and a straight cut.
    const bool worth_an_arc = std::int64_t{magnitude(corner.turn).units} * radius >
                              std::int64_t{chain.widths().pen_size} * degrees_per_radian;
    chain.outline_to(from);
    if (corner.big && worth_an_arc && from != to)
        chain.plotter().plot_arc({from, corner.vertex, to, radius, corner.turn});
    chain.outline_to(to);
}

void RoundTrackHooks::prt_line_end(PrinterPage& page, Point end, Angle direction, int width) {
    // An end that would bulge by less than a dot is cut square.
    const bool square = (near_axis(direction, no_turn) && page.prt_thin_line({0, 0}, {0, 1}, width)) ||
                        (near_axis(direction, quarter_turn) && page.prt_thin_line({0, 0}, {1, 0}, width));
    const Angle left = direction + quarter_turn;
    const Angle right = direction + three_quarter_turn;
    if (square) {
        page.prt_circle_point(end, left, width / 2);
        page.prt_circle_point(end, right, width / 2);
    } else {
        page.prt_arc_points(end, left, right, width / 2);
    }
}

} // namespace quastell::plotout
