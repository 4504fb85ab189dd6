// The head of a DXF drawing, up to the opening of the section into which the driver writes.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

/// Writes into the workbench's open output file. False when the user stopped it or the disk is full, which is reported.
bool dxf_head(Run& run);

} // namespace quastell::nemet
