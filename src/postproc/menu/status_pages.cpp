/*
 * Fills the status window, with one painter for each state of the menus: the main page, the plot
 * list and the drill settings. The first two share a base that begins the page and paints the
 * device, job count and compression rows; each then adds rows of its own. The drill page is laid
 * out separately. The values are read from the session at the moment of painting, so a change
 * shows when the painter runs again.
 */
#include "postproc/menu/status_pages.h"

#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/status.h"

namespace quastell::nemet {
namespace {

constexpr int current_job_row = 6;
constexpr int coordinates_row = 7;
constexpr int used_jobs_row = 8;
constexpr int drill_row_width = 37;

void paint_common_rows(Session& session, int title) {
    plotout::Workbench& bench = session.bench;
    const int used = session.list.count_used_jobs();
    plotout::begin_status_page(bench, title);
    plotout::paint_device_rows(bench);
    // Jobs are numbered from 0, so the range ends one below the count: three used jobs show as
    // "0..2", one as "0" and none as "-".
    plotout::paint_status_row(bench, used_jobs_row, msg::label_used_jobs,
                              used == 0   ? "-"
                              : used == 1 ? "0"
                                          : STRFMT("0..%d", used - 1));
    plotout::paint_compression_row(bench);
}

void paint_drill_row(Session& session, int row, int label, std::string_view value) {
    VDSPSRCN(row, 1, drill_row_width, "%-15s: %s", session.bench.msg_get(label), value);
}

} // namespace

void main_status_painter(Session& session) {
    plotout::Workbench& bench = session.bench;
    paint_common_rows(session, msg::status_title);
    plotout::paint_file_rows(bench);
    plotout::paint_status_row(bench, coordinates_row, msg::label_coordinates,
                              bench.msg_get(session.metric_coordinates ? msg::millimetres : msg::inches));
}

void plot_list_painter(Session& session) {
    paint_common_rows(session, msg::plot_list_title);
    plotout::paint_status_row(session.bench, current_job_row, msg::label_current_job,
                              STRFMT("%d", session.current_job));
}

void excellon_painter(Session& session) {
    plotout::Workbench& bench = session.bench;
    const DrillSettings& settings = session.drill_settings;
    plotout::begin_status_page(bench, msg::drill_title);
    paint_drill_row(session, 1, msg::label_number_format, settings.coordinate_format());
    paint_drill_row(session, 2, msg::label_units, bench.msg_get(settings.metric ? msg::millimetres : msg::inches));
    // The blanks are as wide as the padded label and its colon in paint_drill_row, 15 + 2, so this
    // value stands under the units.
    VDSPSRCN(3, 1, drill_row_width, "                 (%s)",
             bench.msg_get(settings.absolute ? msg::absolute : msg::incremental));
    paint_drill_row(session, 4, msg::label_leading_zeros, plotout::on_or_off(bench, settings.leading_zeros));
    // The setting holds the opposite of its label: with skip set, the row for both axes says off.
    paint_drill_row(session, 5, msg::label_both_axes, plotout::on_or_off(bench, !settings.skip));
    paint_drill_row(session, 6, msg::label_start_string, settings.start_string);
    paint_drill_row(session, 7, msg::label_end_string, settings.end_string);
    paint_drill_row(session, 9, msg::label_code, settings.code_name());
}

} // namespace quastell::nemet
