// The run on a raster printer. It prints all sixteen layers, and needs no plot definition.
#pragma once

#include "plotscv/run/run.h"

#include <string_view>

namespace quastell::plotscv {

/// What is drawn for each band. The page is the same either way; the plain way is the yardstick of the quick one.
enum class Replay { figures_in_reach, all_figures };

RunResult run_print(Run& run, std::string_view driver_name, Replay replay = Replay::figures_in_reach);

} // namespace quastell::plotscv
