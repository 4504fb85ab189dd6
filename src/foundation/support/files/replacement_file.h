// The one safe way to replace a file. The new contents go into a temporary file beside the target, which is renamed
// over the target once all of it is on the disk. Whatever fails, and wherever the process is killed, the target is the
// old file or the complete new one.
//
//     std::optional<ReplacementFile> netlist = ReplacementFile::create(path, FileMode::text);
//     if (!netlist) ...
//     write_nets(netlist->output());
//     if (netlist->commit() != ReplaceResult::replaced) ...
#pragma once

#include "foundation/support/files/output_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell {

/// How a commit ended. After a failure the target is as it was, and DOSERR() tells the reason.
enum class ReplaceResult {
    replaced,
    write_failed,  ///< a write, the sync or the close of the temporary file
    backup_failed, ///< the copy of the old file
    rename_failed, ///< also when the target is write-protected
};

/// The target need not exist. One that does keeps its spelling and its permissions, and a symbolic link is followed.
/// The temporary file is removed on every way out.
class ReplacementFile {
public:
    /// Nothing when the temporary file cannot be made. Of `temporary_name` only the name part counts, such as
    /// "SHAPE.$$$"; the default is the target's name with ".$$$" added. A file that has that name already is left
    /// alone, and a similar name is taken.
    static std::optional<ReplacementFile> create(std::string_view target, FileMode mode,
                                                 std::string_view temporary_name = {});

    ReplacementFile(ReplacementFile&& other) noexcept;
    ReplacementFile& operator=(ReplacementFile&& other) noexcept;
    ~ReplacementFile();

    /// Where the new contents go. Leave closing it to `commit`.
    OutputFile& output() { return output_; }

    /// The full path. The file may be opened again under it, and must be closed again before `commit`.
    const std::string& temporary_path() const { return output_.path(); }

    /// Puts the new file in the target's place. Call it once.
    [[nodiscard]] ReplaceResult commit();

    /// The same, after the old file, if there is one, has been safely copied to `backup_path`.
    [[nodiscard]] ReplaceResult commit_with_backup(std::string_view backup_path);

    /// Gives up, and leaves the target as it is.
    void discard();

private:
    ReplacementFile(std::string target, OutputFile output);

    ReplaceResult finish(std::optional<std::string_view> backup_path);
    ReplaceResult replace_target(std::optional<std::string_view> backup_path);
    bool back_up_target(std::string_view backup_path) const;

    std::string target_;
    OutputFile output_;
    bool pending_ = true; ///< the temporary file exists
};

} // namespace quastell
