// The three ways to plot the open file, each with the questions that the command line has left open.
#pragma once

#include "plotscv/run/run.h"

namespace quastell::plotscv {

RunResult go_pen(Session& session);
RunResult go_gerber(Session& session);
RunResult go_print(Session& session);

} // namespace quastell::plotscv
