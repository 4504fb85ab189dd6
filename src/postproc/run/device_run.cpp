/*
 * Takes a run from its kind to its result. start_run sets the device's flags, picks the driver and
 * has a definition chosen; run_device asks the remaining questions and passes on to the printer
 * or, with a plot driver, to run_plot. There a Run holds the state, and run_jobs lets a
 * JobSequence draw one job after another into the output files. Results travel back as codes, 0
 * for success, up to error_alert.
 */
#include "postproc/run/device_run.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"
#include "postproc/dxf/dxf_head.h"
#include "postproc/run/printer_run.h"
#include "postproc/run/sequencer.h"

namespace quastell::nemet {
namespace {

ListedDriver driver_for(const plotout::DriverSettings& drivers, OutputKind output) {
    switch (output) {
    case OutputKind::photoplot:
        return drivers.gerber;
    case OutputKind::print:
        return drivers.printer;
    case OutputKind::dxf:
        // DXF takes no entry from the setup, so its driver is given here.
        return {.file_name = "DXFPCB.drv", .description = "DXF"};
    default:
        return drivers.plotter;
    }
}

bool read_def(Session& session, bool artwork) {
    plotout::Workbench& bench = session.bench;
    if (!plotout::read_definition_file(bench, session.definition.keywords(bench.plot.device)))
        return false;
    // Noted only after a successful read, since choose_def goes by it when it decides whether to
    // offer the current definition.
    session.definition_is_for_artwork = artwork;
    bench.definition_speed = session.definition.style(artwork).speed;
    return true;
}

bool choose_def(Session& session, bool artwork) {
    const plotout::DefinitionDialog dialog{.offers_current = session.definition_is_for_artwork == artwork};
    return plotout::choose_definition(session.bench, dialog, [&] { return read_def(session, artwork); }) ==
           DialogResult::enter;
}

/// The head of a DXF drawing takes the place of the driver's start.
bool open_output(Run& run) {
    return run.names.open_next() && (run.is_dxf() ? dxf_head(run) : plotout::start_device(run.bench));
}

/// Every job has a file of its own, except that all of a DXF drawing goes into one.
int run_jobs(Run& run) {
    run.plot.plot_reset();
    for (JobSequence jobs(run); jobs.job_used(); ++run.job_counter) {
        // A DXF file stays open from the first job on, so this opens it once; for the other kinds
        // the file was closed after the job before.
        if (!run.bench.output.is_open() && !open_output(run)) {
            run.stop();
            break;
        }
        jobs.run_job();
        run.plot.plot_reset();
        if (!run.is_dxf())
            close_output(run);
    }
    // Finishes the DXF drawing. After a halt it does nothing, and run_summary gets rid of the
    // output.
    close_output(run);
    return run_summary(run);
}

int run_plot(Session& session, const RunKind& kind, const ListedDriver& driver) {
    Run run(session, kind);
    plotout::show_device_lines(run.bench, driver);
    VDSPSTR("\n\r%s.\n\r", run.message(kind.artwork ? msg::artwork : msg::documentation));
    if (!run.check_plot_size())
        return run_failed_code;
    run.plot.tools.apertures.aper_scale(run.device);
    const int result = run_jobs(run);
    if (result != 0)
        return result;
    // Reached only after a run that went through; the report can still turn the result into a
    // failure.
    return plotout::report_tools_and_points(run.bench, "\n\n\r") ? 0 : run_failed_code;
}

int plot_with_driver(Session& session, const RunKind& kind, const ListedDriver& driver) {
    if (kind.output == OutputKind::print)
        return run_printer(session, kind, driver.file_name);
    return plotout::with_plot_driver(session.bench, driver.file_name, [&] { return run_plot(session, kind, driver); });
}

void run_device(Session& session, RunKind kind, const ListedDriver& driver) {
    plotout::Workbench& bench = session.bench;
    // Drill targets and an all-layers run do without the plot list, so an empty list stops
    // neither.
    if (kind.mode == JobMode::plot_list && !kind.all_layers && session.list.count_used_jobs() == 0) {
        bench.dialogs.show_msg(msg::no_jobs);
        return;
    }
    const std::optional<bool> rotated = plotout::ask_rotation(bench);
    if (!rotated || !plotout::ask_scale(bench))
        return;
    kind.rotated = *rotated;
    bench.dialogs.window_problem();
    session.show_design_line();
    bench.dialogs.error_alert(plot_with_driver(session, kind, driver));
}

} // namespace

void start_run(Session& session, RunKind kind) {
    plotout::plot_device& device = session.bench.plot.device;
    kind.mode = session.job_mode;
    device.artwork = kind.artwork;
    device.photoplot = kind.output == OutputKind::photoplot;
    device.printer_mode = kind.output == OutputKind::print;
    const ListedDriver driver = driver_for(session.bench.setup.drivers, kind.output);
    if (!session.require_design() || !plotout::require_driver(session.bench, driver))
        return;

    // A film is offered at true size whatever the definition says, and leaves the scale of the other plots alone.
    const int scale_before = device.scale;
    if (choose_def(session, kind.artwork)) {
        // Set after choose_def, which may bring a scale of its own, and before run_device, where
        // ask_scale lets the user change it.
        if (device.photoplot)
            device.scale = plotout::true_size;
        run_device(session, kind, driver);
    }
    if (device.photoplot)
        device.scale = scale_before;
}

} // namespace quastell::nemet
