// Writing a sheet as a schematic file of the current version (docs/formats/schematic.md).
#pragma once

#include "foundation/support/files/output_file.h"
#include "schematic/model/sheet.h"

#include <string_view>

namespace quastell::schematic {

enum class WriteStatus {
    refused = -1, ///< by the host's `save_allowed`; nothing was written
    ok = 0,
    write_error = 1,
};

/// `*P`. Its model stamp is zero, because no netlist model follows.
void sch_header_write(OutputFile& file, const Sheet& sheet);

/// `*R`, with the bare name of the hierarchy file.
void sch_ref_write(OutputFile& file, std::string_view hierarchy_file);

/// Writes the whole sheet to a text file, which stays open. Reading it back reverses the lists that a reader fills
/// from the head: the texts, and the attributes of the sheet and of each component.
[[nodiscard]] WriteStatus sch_write(OutputFile& file, Sheet& sheet);

} // namespace quastell::schematic
