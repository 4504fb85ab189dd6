// The run that makes the drill files of the open design, and their report.
#pragma once

#include "postproc/session.h"

namespace quastell::nemet {

/// False when not every file was made, which is reported. No unfinished file stays.
bool make_drill_files(Session& session);

} // namespace quastell::nemet
