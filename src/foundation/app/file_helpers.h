// Questions that many programs ask of the disk: where a data file is, which file is newer, whether there is room.
#pragma once

#include "foundation/support/files/input_file.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell {

struct FoundFile {
    InputFile file;
    std::string directory; ///< the entry of PATH that had the file; empty when it opened as named
};

/// Opens a file as named, else in the first directory of PATH that has it. PATH may be in the host's form
/// (/bin:/opt) or in that of DOS (C:\BIN;C:\OPT).
std::optional<FoundFile> path_fopen(std::string_view name, FileMode mode);

enum class FileAge { unknown = -1, not_newer = 0, newer = 1 };

/// Whether `file` was written later than `other`, by their DOS times, which count in steps of two seconds.
FileAge file_newer(std::string_view file, std::string_view other);

/// Whether the drive of the path has fewer than 500 bytes free. A drive that cannot be asked takes no output either,
/// so it counts as full. Cheap enough to ask after every record.
bool disk_full(std::string_view path);

} // namespace quastell
