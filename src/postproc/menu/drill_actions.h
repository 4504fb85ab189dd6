// The actions of the drill menu: the settings, their file, and the run.
#pragma once

#include "postproc/session.h"

namespace quastell::nemet {

/// Shows the settings in the status window for as long as the menu is open.
MenuResult excellon(Session& session);

MenuResult abs_mode(Session& session);
MenuResult iso(Session& session);
MenuResult metric(Session& session);
MenuResult leading(Session& session);
MenuResult dec_pnt(Session& session);
MenuResult skip(Session& session);
MenuResult digits(Session& session);
MenuResult start(Session& session);
MenuResult end(Session& session);

MenuResult dr_load(Session& session);
MenuResult dr_save(Session& session);
MenuResult dr_write_to(Session& session);

MenuResult drill(Session& session);

} // namespace quastell::nemet
