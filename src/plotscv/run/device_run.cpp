/*
 * Plots the open file on a pen plotter, a photoplotter or a printer. Each way first sets the
 * device flags and checks for an open file and a driver, then settles the definition where one is
 * needed, and ends in start_run, which asks for rotation and scale and does the work inside the
 * information window. Answers given on the command line replace the questions. The chosen values
 * live in the shared plot device, so the order of these steps decides which value counts.
 */
#include "plotscv/run/device_run.h"

#include "foundation/support/video/display.h"
#include "messages/plotscv.h"
#include "plotout/console/run_steps.h"
#include "plotscv/run/pen_run.h"
#include "plotscv/run/printer_run.h"

namespace quastell::plotscv {
namespace {

using plotout::Workbench;

enum class Device { pen_plotter, photoplotter, printer };

/// False when there is no plot file or no driver, which is reported.
bool select_device(Session& session, Device kind, const ListedDriver& driver) {
    // All three flags are set afresh, since the device is shared by all runs and keeps those of
    // the last one. Run::output_extension reads two of them later: without DXF, a printer gives
    // .prn, a photoplotter .ger and a pen plotter .plt.
    plotout::plot_device& device = session.bench.plot.device;
    device.artwork = true;
    device.photoplot = kind == Device::photoplotter;
    device.printer_mode = kind == Device::printer;
    if (!session.plot_file.is_open()) {
        session.bench.dialogs.error_box(msg::no_design_open);
        return false;
    }
    return plotout::require_driver(session.bench, driver);
}

bool read_def_file(Session& session) {
    return plotout::read_definition_file(session.bench, session.definition.keywords(session.bench));
}

/// The definition of the command line is read again for every run.
bool choose_def(Session& session) {
    if (session.command_line.def_given()) {
        session.bench.definition_name = session.command_line.definition_name;
        return read_def_file(session);
    }
    constexpr plotout::DefinitionDialog dialog{.reading_format = "%s '%s'?", .shipped = "SVPLOT.DEF"};
    return plotout::choose_definition(session.bench, dialog, [&] { return read_def_file(session); }) ==
           DialogResult::enter;
}

// Empty when the question was called off, which start_run tells apart from a plain "not rotated".
std::optional<bool> choose_rotation(Session& session) {
    const CommandLine& options = session.command_line;
    return options.orient_given() ? options.orient_rotate : plotout::ask_rotation(session.bench);
}

// Writes over the scale that a definition may have set, so a scale on the command line wins over
// SCALE in the file.
bool choose_scale(Session& session) {
    if (!session.command_line.scale_given())
        return plotout::ask_scale(session.bench);
    session.bench.plot.device.scale = *session.command_line.batch_scale;
    return true;
}

// Both limits are themselves allowed.
bool check_scale(Workbench& bench) {
    const int scale = bench.plot.device.scale;
    const bool in_range = scale >= plotout::smallest_scale && scale <= plotout::largest_scale;
    if (!in_range)
        VDSPSTR("\n\r%s", bench.msg_get(msg::bad_scale));
    return in_range;
}

void ipf_show_run(Session& session) {
    plotout::show_run_heading(session.bench, session.bench.design_name, msg::sheet_tag,
                              session.plot_file.header().title);
}

/// Gives the work the information window, and ends with the alert for its result.
RunResult in_run_window(Workbench& bench, FunctionRef<RunResult()> work) {
    bench.dialogs.window_problem();
    const RunResult result = work();
    // Only a finished plot gives 0; a failed run and one called off share the same code.
    bench.dialogs.error_alert(result == RunResult::plotted ? 0 : run_failed_code);
    return result;
}

// The questions come before the window, so calling one off ends without window or alert. The scale
// is checked only after Run has reset the run state and the heading stands, so that its message
// appears below the heading.
RunResult start_run(Session& session, FunctionRef<RunResult(Run&)> plot) {
    const std::optional<bool> rotate_plot = choose_rotation(session);
    if (!rotate_plot || !choose_scale(session))
        return RunResult::called_off;
    return in_run_window(session.bench, [&] {
        ipf_show_run(session);
        Run run(session, *rotate_plot);
        return check_scale(session.bench) ? plot(run) : RunResult::called_off;
    });
}

RunResult load_and_plot(Run& run, const ListedDriver& driver) {
    // Stays called_off unless the work below is carried out, so a driver that does not load needs
    // no case of its own. The real result leaves through this variable, not through the 0 that the
    // lambda returns.
    RunResult result = RunResult::called_off;
    plotout::with_plot_driver(run.bench, driver.file_name, [&] {
        result = pen_photo_run(run, driver);
        return 0;
    });
    return result;
}

/// The driver is loaded first, because only a photoplotter with a wheel needs an aperture file.
RunResult photoplot(Session& session, const ListedDriver& driver) {
    Workbench& bench = session.bench;
    // The empty work gives a failed load the same window and alert as a run that was called off.
    if (!bench.driver_selection.load_plot_driver(bench.plot.driver, driver.file_name))
        return in_run_window(bench, [] { return RunResult::called_off; });
    const bool has_wheel = bench.plot.device.tool_count != 0;
    if (!choose_def(session) || (has_wheel && bench.aperture_editor.aper_file_ask() != DialogResult::enter))
        return RunResult::called_off;
    // Has to follow choose_def, because SCALE in the definition is read into this same field. It
    // is only the starting value: start_run may still change it by the command line or the
    // question.
    bench.plot.device.scale = plotout::true_size;
    return start_run(session, [&](Run& run) { return pen_photo_run(run, driver); });
}

} // namespace

RunResult go_pen(Session& session) {
    const ListedDriver& driver = session.bench.setup.drivers.plotter;
    if (!select_device(session, Device::pen_plotter, driver) || !choose_def(session))
        return RunResult::called_off;
    return start_run(session, [&](Run& run) { return load_and_plot(run, driver); });
}

/// A film is offered at true size whatever the definition says, and leaves the scale of the other plots alone.
RunResult go_gerber(Session& session) {
    const ListedDriver& driver = session.bench.setup.drivers.gerber;
    if (!select_device(session, Device::photoplotter, driver))
        return RunResult::called_off;
    // Kept here rather than in photoplot, which returns from several places; this way each of them
    // restores it.
    const int scale_before = session.bench.plot.device.scale;
    const RunResult result = photoplot(session, driver);
    session.bench.plot.device.scale = scale_before;
    return result;
}

// No definition is read, so the scale starts from what the device last held, and the command line
// or the question settles it.
RunResult go_print(Session& session) {
    const ListedDriver& driver = session.bench.setup.drivers.printer;
    if (!select_device(session, Device::printer, driver))
        return RunResult::called_off;
    return start_run(session, [&](Run& run) { return run_print(run, driver.file_name); });
}

} // namespace quastell::plotscv
