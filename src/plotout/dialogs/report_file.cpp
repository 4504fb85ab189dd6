/*
 * Holds at most one report open at a time. Opening derives the name from the design, settles
 * whether to add to a file or start anew, and leaves the result in `file_`, which closing empties
 * again. `aper_list` runs the whole round: open, write, close.
 */
#include "plotout/dialogs/report_file.h"

#include "foundation/app/file_names.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/choosers.h"
#include "messages/plotting.h"
#include "plotout/dialogs/screen_console.h"

namespace quastell::plotout {

OutputFile* ReportFile::open_report(std::string_view design_name) {
    file_.reset();
    const std::string name = set_extension(design_name, ".rep");
    // The question comes up only for a file that exists; otherwise one is created without asking.
    const bool append = file_exists(name) && should_append(name);
    file_ = append ? OutputFile::append(name, FileMode::binary, AppendAt::end_of_text)
                   : OutputFile::create(name, FileMode::binary);
    if (!file_) {
        report_failure(name);
        return nullptr;
    }
    // Noted only after a successful open, since `should_append` takes this name as proof that the
    // report is ours.
    last_opened_ = name;
    VDSPSTR("\n\r%s: %s", dialogs_.msg_get(append ? msg::appending_report : msg::writing_report), name);
    return &*file_;
}

bool ReportFile::close_report() {
    if (!file_)
        return true;
    file_->print("\r\n\r\n\r\n%c", end_of_text_mark);
    const bool written = file_->close();
    if (!written) {
        report_failure(file_->path());
        file_->discard();
    }
    // Emptied after a failure too, so a second close finds nothing to do and gives true.
    file_.reset();
    return written;
}

bool ReportFile::aper_list(std::string_view design_name, const ApertureTable& table, int x_res) {
    OutputFile* const report = open_report(design_name);
    if (report == nullptr)
        return false;
    write_aperture_list(*report, design_name, table, x_res);
    return close_report();
}

bool ReportFile::should_append(std::string_view name) {
    // A file's time counts in steps of two seconds, so one that was written at once may seem older than the program.
    const bool is_ours = name == last_opened_ || DOSGETFTIME(name) > program_start_;
    // With `no_wait` the question is skipped and the old report is kept.
    if (is_ours || dialogs_.no_wait())
        return true;
    sound_attention();
    dialogs_.show_msg(msg::ask_append_report);
    YesNo answer;
    // Escape is no answer here, so the box returns until it gets a yes or a no.
    do {
        answer = yes_no_box(true);
    } while (answer.result == DialogResult::escape);
    msg_line_clear();
    return answer.yes;
}

void ReportFile::report_failure(std::string_view name) {
    VDSPSTR("\n\r %s: %s", dialogs_.msg_get(msg::cannot_write_report), name);
}

} // namespace quastell::plotout
