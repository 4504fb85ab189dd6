#include "postproc/menu/status_pages.h"

#include "foundation/support/text/format.h"
#include "messages/nemet.h"
#include "plotout/console/status.h"

namespace quastell::nemet {
namespace {

constexpr int current_job_row = 6;
constexpr int coordinates_row = 7;
constexpr int used_jobs_row = 8;

void paint_common_rows(Session& session, int title) {
    plotout::Workbench& bench = session.bench;
    const int used = session.list.count_used_jobs();
    plotout::begin_status_page(bench, title);
    plotout::paint_device_rows(bench);
    plotout::paint_status_row(bench, used_jobs_row, msg::label_used_jobs,
                              used == 0   ? "-"
                              : used == 1 ? "0"
                                          : STRFMT("0..%d", used - 1));
    plotout::paint_compression_row(bench);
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

} // namespace quastell::nemet
