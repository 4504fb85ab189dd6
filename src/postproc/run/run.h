// One run on a pen plotter, a photoplotter, a printer or into a DXF drawing: what is being plotted, where the design
// lies on the plot, and whether to go on. Everything that draws is given the run.
#pragma once

#include "postproc/run/output_names.h"
#include "postproc/session.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::nemet {

struct RunKind {
    OutputKind output = OutputKind::pen_plot;
    bool artwork = false;
    bool all_layers = false; ///< one job with the whole board, in place of the plot list
    JobMode mode = JobMode::plot_list;
    bool rotated = false;
};

class Run {
public:
    /// The device has its resolution by now. Clears what the run before has left.
    Run(Session& owner, const RunKind& run_kind);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Session& session;
    plotout::Workbench& bench;
    plotout::Plotter& plot;
    plotout::plot_device& device;
    const ipf_tech& tech;
    const RunKind kind;
    const WorkingStyle style;
    OutputNames names;

    plot_job job;                        ///< empty while drill targets are plotted
    std::optional<via_span> target_span; ///< the span whose drill targets are being plotted
    int job_counter = 0;                 ///< of the jobs and spans finished
    TextSize text_size;                  ///< as the plot file last gave it
    bool disk_full = false;

    bool is_dxf() const { return kind.output == OutputKind::dxf; }

    /// The jobs of a DXF drawing share one frame and one legend, which the first draws.
    bool draws_frame() const { return !is_dxf() || job_counter == 0; }

    /// Makes a job the current one, for the plotter too.
    void job_setup(const plot_job& next);

    /// Works out the size and the margins of the plot. False when the board cannot be plotted, which is reported.
    [[nodiscard]] bool check_plot_size();

    /// The board's width and height as it lies on the plot, in design units.
    Point board_size() const;

    /// Where a point of the design lies on the plot, before mirroring.
    Point place(Point in_design) const {
        const Point p{device.scale_len_x(in_design.x) + device.margin_x,
                      device.scale_len_y(in_design.y) + device.margin_y};
        return turns_points() ? turn_plot_point(p) : p;
    }

    /// A printer turns the whole page instead.
    bool turns_points() const { return kind.rotated && !device.printer_mode; }

    /// Whether anything within `reach` of a point of the plot can show; on a printer, in the current band.
    bool may_show(Point centre, int reach) const {
        return !device.printer_mode || plot.page.disc_visible(centre, reach);
    }

    /// The part of the design that can show, in design units. Every band of a page replays the whole job, so what
    /// lies outside this has to be passed over quickly.
    Box visible_part() const;

    /// Stopped by the user, cut short by a fault, or out of disk space.
    bool halted() const { return disk_full || bench.halted(); }

    /// Looks at the disk and for Esc, as every loop does after each record.
    bool may_go_on();

    void stop() { bench.stopped = true; }

    /// For a plot file that ends too soon or holds nonsense; the run ends with the alarm.
    void cut_short() { device.device_error = true; }

    std::string message(int number) const { return bench.msg_get(number); }

private:
    void init_run();

    Point turn_plot_point(Point p) const {
        return {device.margin_x + device.margin_y + device.board_w - p.y, p.x - device.margin_x + device.margin_y};
    }
};

/// Puts what is drawn on another layer of the plot for as long as it lives.
class ScopedLayer {
public:
    ScopedLayer(plotout::Plotter& plot, std::string_view name) : plot_(plot), previous_(plot.get_layer_name()) {
        plot.plot_layer(name);
    }
    ScopedLayer(const ScopedLayer&) = delete;
    ScopedLayer& operator=(const ScopedLayer&) = delete;
    ~ScopedLayer() { plot_.plot_layer(previous_); }

private:
    plotout::Plotter& plot_;
    std::string previous_;
};

} // namespace quastell::nemet
