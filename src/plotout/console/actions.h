// The menu actions that nemet and plotscv share.
#pragma once

#include "plotout/console/workbench.h"

#include <string_view>
#include <vector>

namespace quastell::plotout {

/// APERDEL, APEREDIT, APERINS, APERREAD, APERSAVE, APERTO, COMPRESS, OFFSET, OUTPUT, PRTPORT, QUIT, SELGERB, SELPEN,
/// SELPRNT, SPEED and VIEW. The program adds its own rows.
std::vector<action_entry> common_actions(Workbench& bench);

/// FILENAME: offers plot files until `open` succeeds with the workbench's `design_name`, or the user gives up.
MenuResult file_name(Workbench& bench, std::string_view extension, FunctionRef<bool()> open);

} // namespace quastell::plotout
