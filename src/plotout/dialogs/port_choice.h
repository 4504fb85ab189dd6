// The user's say in where a printer's bytes go: a menu action and four command-line options.
#pragma once

#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/menu/actions.h"
#include "plotout/printer/port.h"

#include <string_view>

namespace quastell::plotout {

MenuResult prt_port(port_settings& settings, Dialogs& dialogs);

/// Takes the option B, P, S or N, in either case; false for any other letter.
/// A bad value is reported and ends the program with exit code 1.
bool take_serial_option(port_settings& settings, Dialogs& dialogs, char letter, std::string_view value);

} // namespace quastell::plotout
