// The run on a pen plotter or a photoplotter.
#pragma once

#include "plotscv/run/run.h"

namespace quastell::plotscv {

/// The driver is loaded and the plot definition is read.
RunResult pen_photo_run(Run& run, const ListedDriver& driver);

} // namespace quastell::plotscv
