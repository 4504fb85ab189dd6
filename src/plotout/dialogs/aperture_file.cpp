// The aperture editor's dealings with files.
#include "foundation/app/file_helpers.h"
#include "foundation/app/file_names.h"
#include "foundation/app/scanner.h"
#include "foundation/support/files/replacement_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "foundation/ui/widgets/choosers.h"
#include "messages/plotting.h"
#include "plotout/dialogs/aperture_editor.h"
#include "plotout/dialogs/screen_console.h"

namespace quastell::plotout {
namespace {

// Enter stands for a table that is ready, Esc for one that is not, as the callers of
// `aper_file_ask` expect.
DialogResult ready_if(bool read) {
    return read ? DialogResult::enter : DialogResult::escape;
}

} // namespace

bool ApertureEditor::read_aper_file() {
    if (!device_.photoplot)
        return false;
    // Cleared before the first step that can fail, so that each early return below leaves the file
    // marked as unread. The return above, for other kinds of plot, leaves the mark as it was.
    file_read_ = false;
    const std::unique_ptr<scanner> file = scan_open_mode(file_name, FileMode::binary);
    if (!file) {
        report_file_fault(nullptr, STRFMT("%s: APERTURE.DAT. ", dialogs_.msg_get(msg::file_not_found)));
        return false;
    }
    const ApertureFault fault = table_.read(*file);
    if (fault != ApertureFault::none) {
        const int complaint = fault == ApertureFault::bad_use ? msg::bad_aperture_use : msg::bad_aperture_line;
        // The scanner goes along so that the message can show where in the file the fault lies.
        report_file_fault(file.get(), dialogs_.msg_get(complaint));
        return false;
    }
    file_read_ = true;
    return true;
}

DialogResult ApertureEditor::aper_file_ask() {
    // With nobody to answer, the file in use is read without a question.
    if (dialogs_.no_wait())
        return ready_if(read_aper_file());
    if (file_name.empty())
        return choose_aperture_file();

    show_text(STRFMT("%s '%s'?", dialogs_.msg_get(msg::ask_keep_aperture_file), file_name));
    const YesNo keep = yes_no_box(true);
    msg_line_clear();
    if (keep.result == DialogResult::escape)
        return DialogResult::escape;
    // A kept file that was read without a fault is not read again, so changes made in the table
    // since then survive.
    return keep.yes ? ready_if(file_read_ || read_aper_file()) : choose_aperture_file();
}

bool ApertureEditor::write_aper_file() {
    // The extension is put into the member itself, so later questions and saves use the full name,
    // even when this save fails.
    file_name = set_extension(file_name, ".APR");
    if (disk_full(file_name)) {
        dialogs_.error_box(msg::disk_full);
        sound_attention();
        return false;
    }
    std::optional<ReplacementFile> file = ReplacementFile::create(file_name, FileMode::text);
    if (file)
        table_.write(file->output());
    // The new contents take the old file's place only with the commit. A failure to create and a
    // failure to commit end in the same message.
    if (file && file->commit() == ReplaceResult::replaced)
        return true;
    report_file_fault(nullptr, STRFMT("%s: %s", dialogs_.msg_get(msg::cannot_create), file_name));
    return false;
}

MenuResult ApertureEditor::aper_read() {
    // Must come before the reading, which `read_aper_file` refuses unless this is a photoplot.
    device_.photoplot = true;
    msg_line_clear();
    // `aper_file_ask` may settle for a table already in memory; the second call fetches the file
    // from disk in that case too.
    if (aper_file_ask() == DialogResult::enter && read_aper_file())
        table_.sort();
    return MenuResult::stay;
}

MenuResult ApertureEditor::aper_save() {
    if (file_name.empty())
        return aper_to();
    if (require_apertures())
        write_aper_file();
    return MenuResult::stay;
}

MenuResult ApertureEditor::aper_to() {
    if (!require_apertures())
        return MenuResult::stay;
    std::string name = file_name;
    if (dialogs_.ask_text(msg::ask_file_name, name) != DialogResult::enter || STRTRIMR(name).empty())
        return MenuResult::stay;
    // `write_aper_file` takes its name from the member, so the new name has to be there first.
    // `name` now holds the old one, which comes back if the save fails.
    std::swap(file_name, name);
    if (!write_aper_file())
        file_name = name;
    return MenuResult::stay;
}

DialogResult ApertureEditor::choose_aperture_file() {
    dialogs_.show_msg(msg::choose_aperture_file);
    const FilePick pick = file_pick("*.APR");
    msg_line_clear();
    if (pick.result == DialogResult::nothing_to_choose) {
        dialogs_.error_box(msg::no_aperture_files);
        return pick.result;
    }
    if (pick.result != DialogResult::enter)
        return DialogResult::escape;

    // Set before the reading, which opens the file by this name. After a fault it is cleared, so
    // that the next `aper_file_ask` goes straight to the choice instead of offering the faulty
    // file.
    file_name = pick.name;
    show_text(STRFMT("%s '%s'", dialogs_.msg_get(msg::reading_aperture_file), file_name));
    const bool read = read_aper_file();
    if (!read)
        file_name.clear();
    KBRDYTMO(half_a_second);
    msg_line_clear();
    return ready_if(read);
}

void ApertureEditor::report_file_fault(scanner* file, std::string_view text) {
    info_.info_message(file, text);
    info_.end_info_window();
}

} // namespace quastell::plotout
