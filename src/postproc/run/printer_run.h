// A run on a raster printer: one page for each job or drill span, to the printer port or to numbered files.
#pragma once

#include "postproc/run/run.h"

#include <string_view>

namespace quastell::nemet {

/// Gives the code for `error_alert`.
int run_printer(Session& session, const RunKind& kind, std::string_view driver_name);

} // namespace quastell::nemet
