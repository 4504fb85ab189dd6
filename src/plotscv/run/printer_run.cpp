#include "plotscv/run/printer_run.h"

#include "foundation/app/file_names.h"
#include "foundation/support/system/printer.h"
#include "foundation/support/video/display.h"
#include "messages/plotscv.h"
#include "plotout/console/run_steps.h"

#include <algorithm>
#include <span>
#include <vector>

namespace quastell::plotscv {
namespace {

/// A large sheet has hundreds of bands, and each shows few of its figures.
struct BoxedFigure {
    Box reach;
    const Figure* figure;
};

std::vector<BoxedFigure> box_figures(const Run& run) {
    std::vector<BoxedFigure> figures;
    for (const Layer& layer : run.drawing)
        for (const Figure& figure : layer)
            figures.push_back({run.painter.reach(figure), &figure});
    return figures;
}

/// Whether the band looks the same without the first of these figures. A junction square is not cut to the band, and
/// wherever it lies it keeps the lines before and behind it from forming a corner; one of a run is enough for that.
bool can_pass_over_first(const plotout::PrinterPage& page, std::span<const BoxedFigure> figures) {
    if (page.box_visible(figures.front().reach))
        return false;
    const auto* junction = std::get_if<Junction>(figures.front().figure);
    if (junction == nullptr)
        return true;
    const auto* next = figures.size() > 1 ? std::get_if<Junction>(figures[1].figure) : nullptr;
    return next != nullptr && next->size == junction->size && !page.box_visible(figures[1].reach);
}

bool print_layers(Run& run, std::span<const BoxedFigure> figures, Replay replay) {
    for (; !figures.empty(); figures = figures.subspan(1)) {
        if (replay == Replay::figures_in_reach && can_pass_over_first(run.plot.page, figures))
            continue;
        run.painter.draw(*figures.front().figure, first_colour);
        if (!run.may_go_on())
            return false;
    }
    return run.may_go_on();
}

bool open_file_or_port(Run& run) {
    const plotout::port_settings& settings = run.plot.port.settings;
    if (settings.to_file)
        return run.open_plot_output();
    // Choosing a parallel printer also resets it.
    if (!plotout::is_serial_port(settings.port))
        PRNSETPORT(plotout::port_index(settings.port));
    return true;
}

bool end_page(Run& run) {
    return !run.bench.dialogs.check_abort() && run.plot.band.prt_page_end() &&
           run.plot.page.prt_send_text(run.bench.setup.paper_save ? "\r\n\r\n\n" : "\r\n\r\n\f");
}

bool print_page(Run& run, Replay replay) {
    VDSPSTR("\r\n\n%s", run.bench.msg_get(msg::building_page));
    if (!run.read_drawing() || !open_file_or_port(run))
        return false;
    run.plot.band.prt_set_mode(plotout::FillMode::filled);
    const std::vector<BoxedFigure> figures = box_figures(run);
    return plotout::print_bands(run.bench, true, [&] { return print_layers(run, figures, replay); }) && end_page(run);
}

} // namespace

RunResult run_print(Run& run, std::string_view driver_name, Replay replay) {
    plotout::PrinterPage& page = run.plot.page;
    plotout::prt_band& band = run.plot.band;
    page.prt_defaults();
    if (!run.ipf_check_size())
        return RunResult::failed;
    const plotout::PageSize size = page.prt_page_size();
    if (std::max(size.width, size.height) > plotout::largest_page_coordinate) {
        run.bench.dialogs.error_box(msg::plot_too_large);
        return RunResult::failed;
    }

    // For the band, X across the paper is the turned way; for a sheet it is the upright one.
    band.rotated = !run.rotate_plot;
    if (!band.prt_open(make_path(driver_name, run.bench.setup.drivers.directory), size)) {
        run.bench.dialogs.error_box(msg::driver_not_loaded);
        run.close_plot_output(false);
        return RunResult::called_off;
    }
    const bool complete = print_page(run, replay);
    band.prt_close();
    page.prt_free_points();
    return run.close_plot_output(complete);
}

} // namespace quastell::plotscv
