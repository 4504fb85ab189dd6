/*
 * Brings the model of one sheet up to date and queues the sub-sheets that the model names.
 * `process_sch` finds the file and leaves the rest to a `SheetUpdate`, which reads the bytes,
 * judges the stamp, and either keeps the model or loads the drawing and writes a new one. Changes
 * are made to a copy, which replaces the file only when it is complete and the file still has the
 * bytes first read. The steps pass on their data in the members and depend on their order.
 */
#include "vdx/sheet_update.h"

#include "foundation/app/file_names.h"
#include "foundation/support/files/input_file.h"
#include "foundation/support/files/replacement_file.h"
#include "foundation/support/system/dos_gate.h"
#include "foundation/support/video/standard_output.h"
#include "schematic/file/sheet_reader.h"
#include "schematic/nets/net_numbers.h"
#include "vdx/model_stamp.h"
#include "vdx/netlist.h"
#include "vdx/subsheets.h"
#include "vdx/symbol_list.h"

namespace quastell::vdx {
namespace {

using schematic::ReadStatus;
using schematic::Sheet;

/// A step that answers false has said why.
class SheetUpdate {
public:
    SheetUpdate(Job& job, Sheet& sheet, std::string path) : job_(job), sheet_(sheet), path_(std::move(path)) {}

    // The first step to fail ends the update. `follow_hierarchy` comes last because it reads the
    // model back from the finished file, and it runs for sheets that were up to date as well.
    bool run() { return open_sch_update() && bring_up_to_date() && follow_hierarchy(); }

private:
    bool open_sch_update() {
        std::optional<std::string> bytes = read_file(path_, FileMode::binary);
        if (!bytes)
            return report_unreadable();
        as_found_ = std::move(*bytes);
        contents_ = with_final_line_end(as_found_);
        // Read from `contents_` and not from `as_found_`, so that the offsets fit the text that is
        // written out.
        stamp_ = read_model_stamp(contents_);
        return true;
    }

    bool bring_up_to_date() {
        switch (stamp_.state) {
        case ModelState::up_to_date:
            return keep_model();
        case ModelState::to_be_written:
            return load() && add_model();
        case ModelState::too_old:
            VDSPSSTD("\r\n   Schematic file too old. Use the newer version of SCAVO.");
            break;
        case ModelState::not_ok:
            break;
        }
        return report_not_ok();
    }

    bool keep_model() {
        if (job_.verbose)
            VDSPSSTD(" . . . Up to date");
        // With the model in order, the file is rewritten only if `with_final_line_end` had to
        // change it, and nothing is added to the copy.
        return contents_ == as_found_ || rewrite([](OutputFile&) { return true; });
    }

    bool load() {
        if (const ReadStatus status = sch_load(sheet_, path_); status != ReadStatus::ok) {
            // A record error also keeps further names from being taken; other load failures count
            // against this sheet alone.
            job_.stop_flag = is_record_error(status);
            return false;
        }
        // Otherwise what looks like a stamp is not the one in the header that the reader went by.
        const bool same_header = sheet_.version == stamp_.version && sheet_.model_stamp == 0;
        return same_header || report_not_ok();
    }

    bool add_model() {
        // `write_netlist` relies on the renumbered nets, so this must come before `rewrite`.
        net_renumber(sheet_);
        // Eight digits replace eight, so no offset shifts. If the text is 1002 bytes long and ends
        // in "**" and a line end, the model offset is 1000 and the stamp becomes 00001000.
        write_stamp(contents_, stamp_);
        return rewrite([&](OutputFile& file) {
            // The model begins directly behind the end marker and overwrites the line end that
            // `contents_` has there.
            file.seek(static_cast<std::int64_t>(stamp_.model_offset));
            return write_model(file);
        });
    }

    bool write_model(OutputFile& file) {
        const Point origin = schematic::sheet_inner_box(sheet_.corners).min;
        if (job_.verbose)
            VDSPSSTD("\r\n   Creating symbol description list");
        write_symbol_list(file, sheet_.components, origin);
        if (job_.verbose)
            VDSPSSTD("\r\n   Creating intermediate netlist");
        // `write_netlist` reports nothing itself. The false answer makes `rewrite` return before
        // `commit`, so the unfinished model does not replace the drawing.
        return write_netlist(file, sheet_, origin) || report("\r\n   File '%s' has too many nets. Split the sheet");
    }

    /// Replaces the file by a copy of `contents_` that `complete` has finished.
    bool rewrite(FunctionRef<bool(OutputFile&)> complete) {
        std::optional<ReplacementFile> copy = ReplacementFile::create(path_, FileMode::binary);
        if (!copy)
            return report_unwritable();
        copy->output().write(contents_);
        // The comparison comes after the slow work and directly before `commit`, which leaves
        // another program little time to save unnoticed.
        if (!complete(copy->output()) || !is_as_found())
            return false;
        return copy->commit() == ReplaceResult::replaced || report_unwritable();
    }

    /// A drawing that the editor has saved in the meantime must not give way to the older one.
    bool is_as_found() {
        const std::optional<std::string> now = read_file(path_, FileMode::binary);
        if (!now)
            return report_unreadable();
        // Compared with `as_found_`, since `contents_` may already differ from the disk by its
        // line end and stamp.
        return *now == as_found_ || report("\r\n   File '%s' was changed by another program. Run vdx again");
    }

    bool follow_hierarchy() {
        std::optional<InputFile> model = InputFile::open(path_, FileMode::binary);
        if (!model || !model->seek(static_cast<std::int64_t>(stamp_.model_offset)))
            return report_unreadable();
        queue_subsheets(*model, job_.queue);
        // `queue_subsheets` stops in the same way at the end of the file and at a read error; only
        // `failed` tells them apart. Names found before the error stay queued.
        return !model->failed() || report_unreadable();
    }

    // The answer is always false, so that a step can report and fail in one expression.
    bool report(std::string_view message_with_path) const {
        VDSPSSTD(message_with_path, path_);
        return false;
    }

    bool report_not_ok() {
        job_.stop_flag = true;
        return report("\r\n   File not OK. Read it in in Scavo, and save again");
    }

    bool report_unreadable() {
        job_.stop_flag = true;
        return report("\r\n   File '%s' cannot be read!");
    }

    bool report_unwritable() const {
        return report(DOSERR() == DosError::disk_full
                          ? "\r\n   Disk full. File '%s' is unchanged"
                          : "\r\n   File '%s' cannot be written, and is unchanged. Is it or its directory protected?");
    }

    Job& job_;
    Sheet& sheet_;
    std::string path_;
    std::string as_found_;
    std::string contents_;
    model_stamp stamp_;
};

} // namespace

void process_sch(Job& job, Sheet& sheet, const file_node& entry) {
    const std::string path = add_extension(make_path(entry.name, sheet.settings.schematic_path), ".sch");
    if (!platform::is_regular_file(path)) {
        VDSPSSTD("\r\n   File '%s' not found!", path);
        // A missing sub-sheet is reported but does not fail the run, because its parent may be
        // drawn first. A name given by the user must exist.
        job.sheet_failed |= entry.named_by == NamedBy::user;
        return;
    }
    // `|=` keeps the failure of an earlier sheet when this one succeeds.
    job.sheet_failed |= !SheetUpdate(job, sheet, path).run();
}

} // namespace quastell::vdx
