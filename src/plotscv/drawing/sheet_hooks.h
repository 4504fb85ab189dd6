// How the lines of a schematic look: they may be dashed, their ends are square and their outer corners bevelled.
#pragma once

#include "plotout/device/plot_hooks.h"
#include "plotscv/drawing/drawing.h"

namespace quastell::plotscv {

class SheetHooks final : public plotout::PlotHooks {
public:
    /// Of the chain being built.
    LineStyle chain_style = LineStyle::solid;

    void put_chain(plotout::contour& chain, bool fill) override;
    void outline_start(plotout::contour& chain, Angle direction) override;
    void outline_end(plotout::contour& chain) override;
    void outline_arc_seg(plotout::contour& chain, const plotout::Corner& corner) override;

    /// A device without pens is told every width, so one pen serves.
    int pen_for_width(int) override { return 1; }
    int max_pen_width() override { return 100; }

    void prt_line_end(plotout::PrinterPage& page, Point end, Angle direction, int width) override;
    bool prt_thin_line(const plotout::PrinterPage& page, Point from, Point to, int width) override;
    void fatal_error(int code, std::string_view text) override;

private:
    struct LineEnd {
        Point point;
        Angle direction;
        int width = 0;

        bool forms_corner_with(const LineEnd& other) const;
    };

    LineEnd last_end_;
};

} // namespace quastell::plotscv
