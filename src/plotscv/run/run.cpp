/*
 * Carries a run from the layout of the sheet to the fate of its output file. Drawing and output
 * are opened first, the plotting loops then poll may_go_on, and close_plot_output judges the
 * outcome at the end. Trouble is passed on less by return values than by state shared through the
 * workbench: the halt and stop flags, the device error and the state of the output's disk.
 */
#include "plotscv/run/run.h"

#include "foundation/support/files/file_system.h"
#include "foundation/support/video/display.h"
#include "messages/plotscv.h"
#include "plotout/console/run_steps.h"

#include <utility>

namespace quastell::plotscv {
namespace {

constexpr Point margins{10, 10};

} // namespace

Run::Run(Session& owner, bool rotated)
    : session(owner),
      bench(owner.bench),
      plot(bench.plot),
      rotate_plot(rotated),
      painter(plot, session.hooks, session.junctions, rotated) {
    plotout::reset_run(bench);
}

bool Run::ipf_check_size() {
    const plotout::PlotFileHeader& header = session.plot_file.header();
    return plotout::lay_out_plot(bench, {header.width, header.height}, margins);
}

bool Run::read_drawing() {
    std::optional<Drawing> read = session.plot_file.read_drawing();
    if (read)
        drawing = std::move(*read);
    else
        plot.device.device_error = true;
    // Moving the drawing out leaves the optional engaged, so this still tells whether the reading
    // succeeded.
    return read.has_value();
}

bool Run::open_plot_output() {
    const std::string name = bench.output_name(output_extension());
    // Must come before the output is created, which would destroy the plot file while it is being
    // read. The names can meet when the plot file itself ends in, say, .plt.
    if (is_same_file(name, bench.design_name)) {
        VDSPSTR("\r\n %s: %s.", bench.msg_get(msg::output_is_plot_file), name);
        return false;
    }
    if (!bench.output.open_out_file(name))
        return false;
    VDSPSTR("\n\n\r%s %s\n\n\r", bench.msg_get(msg::output_goes_to), name);
    return true;
}

bool Run::may_go_on() {
    return !bench.halted() && !out_disk_full() && !bench.dialogs.check_abort();
}

RunResult Run::close_plot_output(bool complete) {
    // Both are noted before the output is closed or deleted: out_disk_full answers false once no
    // file is open.
    const bool stopped_by_user = bench.stopped;
    bool disk_full = out_disk_full();
    if (complete && !bench.halted() && !disk_full) {
        if (bench.output.close_out_file())
            return RunResult::plotted;
        // The last data may be written only on closing, so a failure there counts as a full disk.
        disk_full = true;
    }
    delete_plot_output();
    if (disk_full)
        plotout::stop_for_full_disk(bench);
    // The user's stop outranks a full disk, so a batch does not take it for the fault of one file.
    return stopped_by_user ? RunResult::called_off : RunResult::failed;
}

void Run::delete_plot_output() {
    bench.output.delete_output();
    plotout::raise_alarm_if_cut_short(bench);
    VDSPSTR("\n\n\r***  %s !  *** ", bench.msg_get(msg::run_stopped));
}

/// A page that goes to a port needs no room.
bool Run::out_disk_full() const {
    return bench.output.is_open() && bench.output_disk_full();
}

std::string_view Run::output_extension() const {
    const plotout::plot_device& device = plot.device;
    return device.has_dxf ? ".dxf" : device.printer_mode ? ".prn" : device.photoplot ? ".ger" : ".plt";
}

} // namespace quastell::plotscv
