/*
 * Saves a settings text file through a ReplacementFile, which takes the old file's place only at
 * the commit, and keeps the question before it and the complaint after it in one form.
 */
#include "postproc/menu/settings_files.h"

#include "foundation/support/files/replacement_file.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "messages/nemet.h"

namespace quastell::nemet {

void pause_for_reading() {
    constexpr int one_second = 100;
    KBRDYTMO(one_second);
}

void report_file_fault(plotout::Workbench& bench, int message, std::string_view name) {
    bench.info.info_message(nullptr, STRFMT("%s: %s", bench.msg_get(message), name));
    bench.info.end_info_window();
}

bool confirms_saving(plotout::Workbench& bench, std::string_view name) {
    show_text(STRFMT("%s '%s'?", bench.msg_get(msg::ask_save), name));
    return yes_no_box(false).confirmed();
}

void save_file(plotout::Workbench& bench, std::string_view name, FunctionRef<void(OutputFile&)> write) {
    bench.dialogs.show_msg(msg::writing);
    std::optional<ReplacementFile> file = ReplacementFile::create(name, FileMode::text);
    if (file)
        write(file->output());
    // The test of the optional comes first, so commit is not called on a file that was never
    // created; both faults end in the same message.
    if (!file || file->commit() != ReplaceResult::replaced)
        report_file_fault(bench, msg::cannot_create, name);
    pause_for_reading();
}

} // namespace quastell::nemet
