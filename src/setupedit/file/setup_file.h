// Reads a setup file into the parameter table, and rewrites it from there (docs/formats/setup.md).
#pragma once

#include "setupedit/file/parameters.h"

#include <optional>
#include <string_view>

namespace quastell::setupedit {

struct SetupFile {
    std::string_view name;
    std::string_view setup_backup_file;
};

struct ReadOutcome {
    bool found = false;
    std::optional<int> faulty_line; ///< where the reading stopped; the values before it have been taken
};

/// Changes only the values that the file names.
ReadOutcome cfg_read_setup(const SetupFile& file, ParameterTable& table);

/// Makes a setup file that sets nothing. False when that fails, or there is a file of the name.
bool create_empty_setup(const SetupFile& file);

enum class WriteOutcome {
    written,
    no_setup_file,
    no_temporary_file,
    failed, ///< a faulty line, a full disk or a file that may not be replaced
};

/// Brings the lines of the file up to date, adds those it lacks, and keeps the old file as the backup.
/// Unless the outcome is `written`, the setup file is as it was.
WriteOutcome cfg_write_setup(const SetupFile& file, ParameterTable& table);

} // namespace quastell::setupedit
