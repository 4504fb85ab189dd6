// SETTINGS: a page for each job of the plot list, and their printout.
#pragma once

#include "postproc/session.h"

namespace quastell::nemet {

MenuResult settings(Session& session);

} // namespace quastell::nemet
