// A run from the user's choice of a device to the alert at its end.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

/// Checks that there is a design and a driver, has the plot definition chosen, asks for the rotation and the scale,
/// and plots in the session's job mode.
void start_run(Session& session, RunKind kind);

} // namespace quastell::nemet
