/*
 * Prints a run page by page. For each item of the job sequence a page is opened, drawn in bands
 * through print_bands, followed by a table of drill sizes where the item is a drill span, and
 * closed with the legend. A page that fails returns false, and print_jobs turns that into a
 * stopped run, which makes job_used end the loop. The output is a file for each page or the port,
 * as the port settings say.
 */
#include "postproc/run/printer_run.h"

#include "foundation/app/file_names.h"
#include "foundation/support/time/clock.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"
#include "postproc/draw/frame.h"
#include "postproc/run/sequencer.h"

#include <algorithm>
#include <utility>

namespace quastell::nemet {
namespace {

/// The table of drill targets, in 1/1200 inch.
namespace table {
constexpr int column_width = 1890;
constexpr int row_height = 283;
constexpr int first_row = 50;
constexpr int target_rise = 47;
constexpr int ink_height = 130;
constexpr int clearance = 100;
} // namespace table

class PrinterRun {
public:
    PrinterRun(Run& run, std::string_view driver_name)
        : run_(run),
          band_(run.plot.band),
          page_(run.plot.page),
          jobs_(run),
          driver_path_(make_path(driver_name, run.bench.setup.drivers.directory)) {}

    void print_jobs() {
        band_.rotated = run_.kind.rotated;
        const plotout::PageSize size = page_.prt_page_size();
        for (; jobs_.job_used(); ++run_.job_counter)
            if (!open_page(size) || !printer_page())
                run_.stop();
        // Reached after a stopped run too, so the band is closed and the page's points are freed
        // either way.
        band_.prt_close();
        page_.prt_free_points();
    }

private:
    bool open_page(plotout::PageSize size) {
        if (!band_.prt_open(driver_path_, size)) {
            run_.bench.dialogs.error_box(msg::driver_not_loaded);
            return false;
        }
        VDSPSTR("\r\n\n%s %d", run_.message(msg::building_page), run_.job_counter);
        return true;
    }

    bool printer_page() {
        if (!open_output() || !band_.prt_send_strip_feed())
            return false;
        band_.prt_set_mode(run_.device.artwork ? plotout::FillMode::filled : plotout::FillMode::outline);
        // The chain stops at the first false, so no table or legend follows a page that was cut
        // off. run_job is called again for each band and must draw the same thing every time.
        const bool printed = plotout::print_bands(run_.bench, true, [&] { return jobs_.run_job(); }) &&
                             !run_.bench.dialogs.check_abort() && drill_table_page() && end_page();
        // The strip feed is sent before the result is looked at, so it goes out after a failed
        // page as well.
        if (!band_.prt_send_strip_feed() || !printed)
            return false;
        close_output(run_);
        return true;
    }

    /// A page that goes to a port has a name too, for its legend.
    bool open_output() {
        if (run_.plot.port.settings.to_file)
            return run_.names.open_next();
        run_.names.next_out_name();
        return true;
    }

    bool end_page() {
        const std::string legend = "\r\n" + legend_line_1(run_, CALNOW()) + "\r\n" + legend_line_2(run_) + "\r\n";
        return band_.prt_page_end() && page_.prt_send_text(legend + (run_.bench.setup.paper_save ? "\n" : "\f"));
    }

    /// Below the page of a drill span, as wide as that and as long as it takes.
    bool drill_table_page() {
        TargetPlot* targets = jobs_.targets();
        if (targets == nullptr)
            return true;
        const int groups = targets->group_count();
        const int print_width = band_.geometry().print_width;
        // Without rotation the print width limits the rows: a width of 2400 gives 2400 / 283 = 8
        // rows, and 10 groups take 10 / 8 + 1 = 2 columns. Rotated, it limits the columns: with a
        // margin of 500, 1900 / 1890 = 1 column and 11 rows. The lower limit of 1 keeps the
        // divisions from dividing by zero.
        int rows = std::max(print_width / table::row_height, 1);
        int columns = groups / rows + 1;
        if (run_.kind.rotated) {
            columns = std::max((print_width - run_.device.margin_x) / table::column_width, 1);
            rows = groups / columns + 1;
        }
        int height = rows * table::row_height + table::clearance;
        // Lying on its side, a full column is pushed over the edge by the margin that the page begins with.
        if (!run_.kind.rotated)
            height = std::max(height, page_.prt_to_page(cell(0, (groups - 1) / columns)).x + table::ink_height);
        if (!band_.prt_open(driver_path_, {columns * table::column_width + run_.device.margin_x, height}))
            return true;

        run_.plot.pen_up_any();
        // The page has the table's height only while its bands are printed; the old one is put
        // back whether that succeeds or not.
        const int page_height = std::exchange(page_.page_height, height + page_.page_shift);
        const bool printed = plotout::print_bands(run_.bench, false, [&] {
            drill_table_draw(*targets, columns);
            return true;
        });
        page_.page_height = page_height;
        return printed;
    }

    Point cell(int column, int row) const {
        return {run_.device.margin_x + column * table::column_width,
                run_.device.margin_y + table::first_row + row * table::row_height};
    }

    void drill_table_draw(TargetPlot& targets, int columns) {
        // Ten groups in 2 columns make 9 / 2 + 1 = 5 rows. They are filled column by column, so
        // group 7 stands in column 1, row 2.
        const int rows = (targets.group_count() - 1) / columns + 1;
        for (int group = 0; group < targets.group_count(); ++group) {
            const Point place = cell(group / rows, group % rows);
            targets.draw_drill_targets(group, place + Point{0, table::target_rise});
            run_.plot.plot_text(place, legend_text, targets.drill_size_text(group));
        }
    }

    Run& run_;
    plotout::prt_band& band_;
    plotout::PrinterPage& page_;
    JobSequence jobs_;
    std::string driver_path_;
};

} // namespace

int run_printer(Session& session, const RunKind& kind, std::string_view driver_name) {
    session.bench.plot.page.prt_defaults();
    Run run(session, kind);
    if (!run.check_plot_size())
        return run_failed_code;
    PrinterRun(run, driver_name).print_jobs();
    return run_summary(run);
}

} // namespace quastell::nemet
