// The menu, and what its items do.
#pragma once

#include "plotscv/session.h"

#include <vector>

namespace quastell::plotscv {

std::vector<action_entry> action_table(Session& session);

/// Binds plotscv.mnu to the actions and shows the version. A faulty menu file ends the program.
void load_menu(Session& session);

} // namespace quastell::plotscv
