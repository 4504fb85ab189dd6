/*
 * Prepares the plotter for a run and its jobs, and turns the visible window back into design units
 * for the code that draws.
 */
#include "postproc/run/run.h"

#include "plotout/console/run_steps.h"

namespace quastell::nemet {
namespace {

// Artwork has its registration crosses in the left margin.
constexpr Point artwork_margins{900, 500};
constexpr Point documentation_margins{500, 500};

} // namespace

// Members are built in the order of their declaration: style reads kind and device, and names
// reads bench and kind, so those have to stay ahead of them in the class.
Run::Run(Session& owner, const RunKind& run_kind)
    : session(owner),
      bench(owner.bench),
      plot(bench.plot),
      device(plot.device),
      tech(owner.design.tech()),
      kind(run_kind),
      style(owner.definition.style(kind.artwork), device),
      names(OutputNames::prepare_out_name(bench, kind.output, kind.mode)) {
    init_run();
}

void Run::init_run() {
    plotout::reset_run(bench);
    device.set_arc_chord();
    plot.tools.pens = style.pens;
    // An empty job takes the mirror, the oversize and the pen excess of the last run off the
    // device.
    job_setup({});
    session.design.rewind_sections();
}

void Run::job_setup(const plot_job& next) {
    job = next;
    device.mirror = job.has(JobOption::mirror);
    device.oversize_on = job.has(JobOption::oversize);
    device.job_oversize = job.oversize;
    device.job_pen_excess = job.pen_excess;
}

bool Run::check_plot_size() {
    return plotout::lay_out_plot(bench, board_size(), kind.artwork ? artwork_margins : documentation_margins);
}

Point Run::board_size() const {
    const plotout::PlotFileHeader& header = session.design.header();
    return turns_points() ? Point{header.height, header.width} : Point{header.width, header.height};
}

Box Run::visible_part() const {
    if (!device.printer_mode)
        return Box{}.grown(coordinate_limit);
    // A printer has a dot to the design unit, so only the scale and its rounding stand between the two.
    const auto in_design = [this](Point p) {
        return Point{(device.reflect_x(p.x) - device.margin_x) * plotout::true_size / device.scale,
                     (p.y - device.margin_y) * plotout::true_size / device.scale};
    };
    const Box& band = plot.page.visible_window();
    // Makes up for what the divisions cut off. At true size that is 2 + 3 = 5 units, at double
    // scale 2 + 1 = 3.
    return Box::spanning(in_design(band.min), in_design(band.max)).grown(2 + 3 * plotout::true_size / device.scale);
}

bool Run::may_go_on() {
    if (halted())
        return false;
    // Once set, disk_full makes halted true for the rest of the run.
    disk_full = bench.output_disk_full();
    return !disk_full && !bench.dialogs.check_abort();
}

} // namespace quastell::nemet
