// The action table of nemet, which gives the words of nemet.mnu their meaning.
#pragma once

#include "postproc/session.h"

#include <vector>

namespace quastell::nemet {

std::vector<action_entry> action_table(Session& session);

} // namespace quastell::nemet
