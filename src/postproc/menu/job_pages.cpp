/*
 * Shows the jobs of the plot list page by page and prints the used ones on request. settings runs
 * the key loop; the screen page and the printout both turn a job into words through summarise and
 * then lay out the same fields, with layer names on the screen and layer numbers on paper. Pages
 * are painted in the bench's main window, which is brought to the top on entry and hidden at the
 * end. The session keeps the path of the printout, which may be the printer or a file.
 */
#include "postproc/menu/job_pages.h"

#include "foundation/app/file_names.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/time/clock.h"
#include "foundation/support/time/date_format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/menu/job_summary.h"

#include <algorithm>

namespace quastell::nemet {
namespace {

constexpr std::string_view printer_path = "PRN:";

namespace page {
constexpr int left = 2;
constexpr int heading_width = 37;
constexpr int mirror_width = 14;
// Three fields share the heading row: the job number from column 2, the mirror remark from column
// 39 and the oversize from 2 + 37 + 14 = 53.
constexpr int remarks_column = left + heading_width + mirror_width;
constexpr int values_column = 16;

// A row without a number follows on from the one before, so pad_layers is 5, pin1 is 7 and texts
// is 11. Rows 3 and 8 are left free between the groups.
enum Row { heading, negative, frame, pads = 4, pad_layers, marks, pin1, tracks = 9, silkscreens, texts };
} // namespace page

// The view points into text unless that is empty, so the string must live as long as the view is
// used.
std::string_view or_dashes(const std::string& text) {
    return text.empty() ? std::string_view("--") : text;
}

void paint_job(plotout::Workbench& bench, int number, const JobSummary& job) {
    const auto paint_row = [&](int row, int label, std::string_view value) {
        VDSPSRC(row, page::left, "%-12s : %s", bench.msg_get(label), value);
    };
    VDSPSRCN(page::heading, page::left, page::heading_width, "^r%s: %d^r", bench.msg_get(msg::job), number);
    VDSPSRCN(page::heading, page::left + page::heading_width, page::mirror_width, "%s", job.mirror);
    VDSPSRC(page::heading, page::remarks_column, "%s", job.oversize);
    VDSPSRC(page::negative, page::remarks_column, "%s", job.negative);
    VDSPSRC(page::frame, page::left, "%s: %s", bench.msg_get(msg::label_frame), or_dashes(job.frame));
    VDSPSRC(page::marks, page::left, "%-13s: %s", bench.msg_get(msg::option_reference_marks), job.reference_marks);
    // A job with centre marks is described by them alone. The rows below stay blank, as
    // settings_show_job has cleared the window.
    if (!job.centre_marks.empty()) {
        paint_row(page::pads, msg::label_pads, job.centre_marks);
        return;
    }
    paint_row(page::pads, msg::label_pads, or_dashes(job.pad_kinds));
    // The values of paint_row start at column 2 + 12 + 3 = 17. Column 16 and the space in this
    // format put the layers right under them.
    VDSPSRC(page::pad_layers, page::values_column, " %s", job.pad_layers);
    paint_row(page::pin1, msg::label_pin1_pads, or_dashes(job.pin1_layers));
    paint_row(page::tracks, msg::label_tracks, or_dashes(job.track_layers));
    paint_row(page::silkscreens, msg::label_silkscreens, or_dashes(job.silkscreens));
    paint_row(page::texts, msg::label_texts, job.texts);
}

void settings_show_job(Session& session, int number) {
    plotout::Workbench& bench = session.bench;
    const ActiveWindow window(bench.main_window());
    VSTSETATTR(0);
    VIDCLS();
    // An unused job gets just a heading, so number may be one past the last used job, as the loop
    // in settings allows.
    if (number < session.list.count_used_jobs())
        paint_job(bench, number, summarise(session, session.list.jobs[number], LayerWords::names));
    else
        VDSPSRC(page::heading, page::left, "^r%s %d %s^r", bench.msg_get(msg::job), number,
                bench.msg_get(msg::job_not_used));
}

void settings_window_show(Session& session, int number) {
    settings_show_job(session, number);
    WNDTOP(session.bench.main_window());
}

void settings_window_hide(Session& session) {
    WNDHIDE(session.bench.main_window());
}

void settings_print_head(OutputFile& file, CalendarTime now) {
    // The minor version has at least two digits here, unlike in the plot list file: a version 4.5
    // would print as V4.05.
    file.print("\n          Nemet  V%d.%02d", major_version, minor_version);
    file.print("     %s", CALFMT("Date : %3.3M. %D, %C     Time : %T:%02I", now));
}

void settings_print_job(Session& session, OutputFile& file, int number) {
    plotout::Workbench& bench = session.bench;
    const JobSummary job = summarise(session, session.list.jobs[number], LayerWords::numbers);
    const auto print_row = [&](int label, std::string_view value) {
        file.print("\n|   %-12s : %s", STRTRIM(bench.msg_get(label)), value);
    };
    // The ending names the job's output: job 3 gets .g3 for a photoplotter and .p3 otherwise.
    file.print("\n\n\n| %s: %s.%c%d", bench.msg_get(msg::output_file), STRUPPER(set_extension(bench.design_name, "")),
               bench.plot.device.photoplot ? 'g' : 'p', number);
    // An empty remark takes no line, so entries differ in length.
    for (const std::string& remark : {job.mirror, job.oversize, job.negative})
        if (!remark.empty())
            file.print("\n|      %s", remark);
    file.print("\n|");
    print_row(msg::label_frame, or_dashes(job.frame));
    if (!job.centre_marks.empty()) {
        print_row(msg::label_pads, job.centre_marks);
    } else {
        // Empty pads, pin 1 pads, tracks and silkscreens leave the value blank here, where the
        // screen has two dashes.
        print_row(msg::label_pads, job.pad_kinds);
        if (!job.pad_layers.empty())
            file.print("\n|                  %s", job.pad_layers);
        print_row(msg::label_pin1_pads, job.pin1_layers);
        print_row(msg::label_tracks, job.track_layers);
        print_row(msg::label_silkscreens, job.silkscreens);
        print_row(msg::label_texts, job.texts);
    }
    file.print("\n|   %-13s: %s", bench.msg_get(msg::option_reference_marks), job.reference_marks);
}

bool write_printout(Session& session, int used_jobs) {
    std::optional<OutputFile> file = OutputFile::create(session.printout_path, FileMode::text);
    if (!file)
        return false;
    settings_print_head(*file, CALNOW());
    for (int number = 0; number < used_jobs; ++number)
        settings_print_job(session, *file, number);
    // The printer needs its paper moved on: by three line feeds with paper_save, else by a form
    // feed. Another path gets neither.
    if (session.printout_path == printer_path)
        file->write(session.bench.setup.paper_save ? "\n\n\n" : "\f");
    // The result of closing is passed on, so that a failure at that point is also reported as
    // cannot_print.
    return file->close();
}

void settings_print(Session& session, int used_jobs) {
    Dialogs& dialogs = session.bench.dialogs;
    if (used_jobs == 0) {
        dialogs.show_msg(msg::nothing_to_print);
        return;
    }
    dialogs.ask_text(msg::ask_printout_path, session.printout_path);
    // The upper case makes an answer of prn: match printer_path in write_printout.
    session.printout_path = STRUPPER(session.printout_path);
    // After a good printout the help on the keys returns to the message line.
    dialogs.show_msg(write_printout(session, used_jobs) ? msg::job_page_keys : msg::cannot_print);
}

} // namespace

MenuResult settings(Session& session) {
    plotout::Workbench& bench = session.bench;
    // Counted once, as nothing in the loop changes the jobs.
    const int used_jobs = session.list.count_used_jobs();
    bench.dialogs.show_msg(msg::job_page_keys);
    int number = 0;
    settings_window_show(session, number);
    // With 3 used jobs, page down goes 0, 1, 2, 3 and back to 0, where 3 is the page that says the
    // job is not used. Page up goes from 0 to 2. With no used job both keys stay at 0; for page
    // up, max turns the -1 into 0.
    for (KBCODE key = KBNEC(); key != key_escape; key = KBNEC()) {
        if (key == 'P' || key == 'p')
            settings_print(session, used_jobs);
        else if (key == key_page_down)
            number = number < used_jobs ? number + 1 : 0;
        else if (key == key_page_up)
            number = number > 0 ? number - 1 : std::max(used_jobs - 1, 0);
        settings_show_job(session, number);
    }
    settings_window_hide(session);
    msg_line_clear();
    return MenuResult::stay;
}

} // namespace quastell::nemet
