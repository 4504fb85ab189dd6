// The drawing hooks for tracks with round ends and round outer corners, as copper has them.
// A program derives from this and adds `pen_for_width`, `max_pen_width` and `fatal_error`.
#pragma once

#include "plotout/device/plot_hooks.h"

namespace quastell::plotout {

class RoundTrackHooks : public PlotHooks {
public:
    void put_chain(contour& chain, bool fill) override;
    void outline_start(contour& chain, Angle direction) override;
    void outline_end(contour& chain) override;
    void outline_arc_seg(contour& chain, const Corner& corner) override;
    void prt_line_end(PrinterPage& page, Point end, Angle direction, int width) override;
};

} // namespace quastell::plotout
