/*
 * Paints the status page straight onto fixed rows, taking labels from the message file and values
 * from the workbench. begin_status_page has to come first, because it clears whatever the rows
 * have put there.
 */
#include "plotout/console/status.h"

#include "foundation/support/video/display.h"
#include "messages/plotting.h"

namespace quastell::plotout {
namespace {

constexpr int status_width = PlotWindows::status_area.width;
// The padded label, colon and space take 15 columns, which leaves 21 of the 36 for the value.
constexpr int path_row_width = 36;

// Labels shorter than 13 characters are padded so that the colons line up; a longer one pushes its
// colon to the right.
void paint_row(Workbench& bench, int row, int width, int label, std::string_view value) {
    _VDSPS(row, 0, width, normal_style, "%-13s: %s", bench.msg_get(label), value);
}

} // namespace

void begin_status_page(Workbench& bench, int title) {
    VIDCLS();
    _VDSPS(0, 0, status_width, banner_style, "%s", STRCENTER(bench.msg_get(title), status_width));
}

void paint_status_row(Workbench& bench, int row, int label, std::string_view value) {
    paint_row(bench, row, path_row_width, label, value);
}

void paint_device_rows(Workbench& bench) {
    const DriverSettings& drivers = bench.setup.drivers;
    paint_row(bench, 1, status_width, msg::label_pen_plotter, drivers.plotter.description);
    paint_row(bench, 2, status_width, msg::label_photoplotter, drivers.gerber.description);
    paint_row(bench, 3, status_width, msg::label_printer, drivers.printer.description);
}

void paint_file_rows(Workbench& bench) {
    paint_status_row(bench, 5, msg::label_design, bench.design_name);
    paint_status_row(bench, 6, msg::label_output_path, bench.output_path);
}

void paint_compression_row(Workbench& bench) {
    paint_status_row(bench, 9, msg::label_compression, on_or_off(bench, bench.plot.device.compress_on));
}

std::string on_or_off(Workbench& bench, bool on) {
    return bench.msg_get(on ? msg::on : msg::off);
}

} // namespace quastell::plotout
