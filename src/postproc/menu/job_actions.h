// The menu actions that edit, load and save the plot list. Those that edit work on the session's current job.
#pragma once

#include "postproc/session.h"

namespace quastell::nemet {

MenuResult plot_wnd(Session& session);
MenuResult pfnr(Session& session);
MenuResult tracks(Session& session);
MenuResult pads(Session& session);
MenuResult toggles(Session& session);
MenuResult oversize(Session& session);

MenuResult load(Session& session);
MenuResult save(Session& session);
MenuResult write_to(Session& session);

} // namespace quastell::nemet
