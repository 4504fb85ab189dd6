// The second section of the model: which pins, labels and bus members belong to which net, as `*M2` and `*M3` blocks
// (docs/formats/netlist-model.md). It states facts one by one, and leaves merging them by net number to its reader.
#pragma once

#include "foundation/support/files/output_file.h"
#include "schematic/model/sheet.h"

namespace quastell::vdx {

/// Writes to a binary file, with positions counted from `origin`. The nets must have been through `net_renumber`.
/// False when the net numbers ran out, and what was written is of no use.
[[nodiscard]] bool write_netlist(OutputFile& file, schematic::Sheet& sheet, Point origin);

} // namespace quastell::vdx
