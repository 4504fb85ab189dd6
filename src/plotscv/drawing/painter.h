// Puts the figures of a drawing on the plotter, at its scale and within its margins.
#pragma once

#include "plotout/plotter.h"
#include "plotscv/drawing/drawing.h"
#include "plotscv/drawing/sheet_hooks.h"

namespace quastell::plotscv {

struct JunctionStyle {
    bool off = false;
    bool round = false; ///< else square
    bool filled = true;
};

class Painter {
public:
    /// The hooks are the plotter's. `rotate_plot` turns the drawing a quarter to the left, except on a printer,
    /// which turns its page instead.
    Painter(plotout::Plotter& plot, SheetHooks& hooks, JunctionStyle junctions, bool rotate_plot);

    void draw(const Figure& figure, int colour);

    /// A box of the plot outside which the figure leaves no ink.
    Box reach(const Figure& figure) const;

private:
    void draw(const Path& path, int colour);
    void draw(const Label& label, int colour);
    void draw(const Junction& junction, int colour);

    Box reach(const Path& path) const;
    Box reach(const Label& label) const;
    Box reach(const Junction& junction) const;

    void start_chain(Point start, LineKind kind, int colour);
    void restart_chain(LineKind kind, int colour);
    void junction_square(int size, Point centre, int colour);
    void square_path(int half_size, Point centre, bool first);

    Point place(Point p) const;
    Point rotate_plot_point(Point p) const;
    plotout::TextFormat text_format(const Label& label) const;

    plotout::Plotter& plot_;
    plotout::plot_device& device_;
    SheetHooks& hooks_;
    JunctionStyle junctions_;
    bool rotated_;
};

} // namespace quastell::plotscv
