// The first section of the model: an `*M1` block for each component (docs/formats/netlist-model.md).
#pragma once

#include "foundation/support/files/output_file.h"
#include "schematic/model/component.h"

namespace quastell::vdx {

/// Writes to a binary file, with positions counted from `origin`.
void write_symbol_list(OutputFile& file, const schematic::ComponentList& components, Point origin);

} // namespace quastell::vdx
