// What differs between the programs that plot: how a track ends and turns, and which pens there are.
// `RoundTrackHooks` has the drawing ones for tracks with round ends.
#pragma once

#include "foundation/geom/point.h"

#include <string_view>

namespace quastell::plotout {

class contour;
class PrinterPage;

/// A vertex that the outline goes round, from the offset point in one direction to the one in another.
struct Corner {
    Point vertex;
    Angle turn; ///< as the outline pen travels
    Angle from;
    Angle to;
    bool big = false; ///< on the outer side, and so wide that a straight cut would leave a notch
};

class PlotHooks {
public:
    virtual ~PlotHooks() = default;

    /// Puts out the chain built so far, if there is one; normally with `contour::plot_chain`.
    virtual void put_chain(contour& chain, bool fill) = 0;

    /// Draws the start edge of a pass from the left side to the right, beginning with `contour::begin_outline`.
    /// Leaves the first link's `offset` pointing to the right side, and `side` there.
    virtual void outline_start(contour& chain, Angle direction) = 0;

    /// Draws on from `side` (see `contour::reach_last_link`) round the end, and leaves `side` on the left.
    virtual void outline_end(contour& chain) = 0;

    /// Draws to the corner's first offset point and on to its second, which becomes `side`.
    virtual void outline_arc_seg(contour& chain, const Corner& corner) = 0;

    /// The pen number for a line, when the driver reports no pens.
    virtual int pen_for_width(int width) = 0;

    /// The room that a printed page leaves round the drawing.
    virtual int max_pen_width() = 0;

    /// Adds to the page's point list the outline of the end at `end` of a line that leaves it in `direction`.
    virtual void prt_line_end(PrinterPage& page, Point end, Angle direction, int width) = 0;

    /// Whether a line is printed as a row of single dots. Unless overridden, `PrinterPage::prt_thin_line`.
    virtual bool prt_thin_line(const PrinterPage& page, Point from, Point to, int width);

    /// Reports the text and ends the program through the error traps. It must not return.
    virtual void fatal_error(int code, std::string_view text) = 0;
};

} // namespace quastell::plotout
