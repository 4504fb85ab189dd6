// What the status window shows.
#pragma once

#include "postproc/session.h"

namespace quastell::nemet {

void main_status_painter(Session& session);

/// While the plot list is being edited.
void plot_list_painter(Session& session);

/// While the drill menu is open.
void excellon_painter(Session& session);

} // namespace quastell::nemet
