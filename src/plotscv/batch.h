// The batch run: every file that matches a name of the command line, on every device named there.
#pragma once

#include "plotscv/session.h"

namespace quastell::plotscv {

/// Ends the program, with exit code 0 only when everything was plotted.
[[noreturn]] void run_batch(Session& session);

} // namespace quastell::plotscv
