// The run on a raster printer. It prints all sixteen layers, and needs no plot definition.
#pragma once

#include "plotscv/run/run.h"

#include <string_view>

namespace quastell::plotscv {

RunResult run_print(Run& run, std::string_view driver_name);

} // namespace quastell::plotscv
