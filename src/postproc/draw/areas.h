// Solid and hatched areas.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

/// Covers the area with tracks of that colour and width, in device units, and runs one along every edge.
void copper_area(Run& run, const CopperArea& area, LineStyle track);

} // namespace quastell::nemet
