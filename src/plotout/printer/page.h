// The plot on a printed page: where its points lie there, what of it can touch the current band, and its lines,
// discs and areas as figures of that band. The whole plot is replayed for every band:
//
//     do {
//         plot.band.prt_clear_band();
//         plot.page.set_clip_window(plot.band.prt_band_window());
//         draw_everything(plot);
//     } while (plot.band.prt_band_out(true) == BandResult::next_band);
#pragma once

#include "foundation/geom/point.h"
#include "plotout/device/plot_device.h"
#include "plotout/device/plot_hooks.h"
#include "plotout/printer/band.h"
#include "plotout/printer/port.h"

#include <string_view>
#include <vector>

namespace quastell::plotout {

/// A page coordinate beyond this counts as 0.
inline constexpr int largest_page_coordinate = 65000;

/// Whether a direction lies within 31.25 degrees of an axis, either way along it.
bool near_axis(Angle direction, Angle axis);

class PrinterPage {
public:
    /// Both are set by `prt_page_size`.
    int page_shift = 0;
    int page_height = 0;

    PrinterPage(plot_device& device, prt_band& band, PrinterPort& port, PlotHooks& hooks)
        : device_(device), band_(band), port_(port), hooks_(hooks) {}

    /// Gives the device the figures of a printer: 1200 dots per inch, one pen, no arcs or texts of its own.
    void prt_defaults();
    void prt_free_points() { point_list_ = std::vector<Point>(); }

    /// The size for `prt_open`, from the board's size, the margins and the widest pen.
    PageSize prt_page_size();

    bool prt_send_text(std::string_view text);

    Point prt_to_page(Point p) const;
    Point prt_from_page(Point p) const;

    /// Makes a window of the page the band being drawn.
    void set_clip_window(const Box& band_window);

    /// The same band in the plot's coordinates, after mirroring.
    const Box& visible_window() const { return visible_window_; }

    // Whether a figure of the plot, not yet mirrored, may touch the band.

    bool box_visible(const Box& box) const {
        const auto on_sheet = [this](Point p) { return device_.mirrored({std::max(p.x, 0), std::max(p.y, 0)}); };
        return Box::spanning(on_sheet(box.min), on_sheet(box.max)).overlaps(visible_window_);
    }
    bool segment_visible(Point a, Point b, int width) const {
        return box_visible(Box::spanning(a, b).grown(width / 2));
    }
    bool disc_visible(Point centre, int radius) const { return box_visible(Box{centre, centre}.grown(radius)); }

    /// What is drawn between these two is the edge of one convex area.
    void prt_begin_polygon();
    void prt_end_polygon();

    // The pen, as the plot primitives drive it.

    void prt_pen_down() { device_.pen_down = true; }
    void prt_flush_points();
    void prt_line_to(Point mirrored_point);
    void prt_disc(int diameter, Point centre);

    // For the line-end hook, in the page's coordinates.

    void prt_add_point(Point p) { point_list_.push_back(p); }
    void prt_circle_point(Point centre, Angle direction, int radius);
    void prt_arc_points(Point centre, Angle from, Angle to, int radius);

    /// Whether the line runs along an axis and is narrower than a dot and a half.
    bool prt_thin_line(Point from, Point to, int width) const;
    int x_pitch() const { return band_.geometry().x_pitch; }
    int y_pitch() const { return band_.geometry().y_pitch; }

private:
    void prt_line(Point from, Point to);
    void prt_thick_line(Point from, Point to);
    void prt_polygon();
    void prt_shift_points();
    int artwork_margin() const;

    plot_device& device_;
    prt_band& band_;
    PrinterPort& port_;
    PlotHooks& hooks_;
    Box clip_window_;
    Box visible_window_;
    std::vector<Point> point_list_;
    Point last_point_;
    bool polygon_mode_ = false;
};

} // namespace quastell::plotout
