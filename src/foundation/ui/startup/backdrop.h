// What lies behind the windows of a menu program. Both routines draw into the active window.
#pragma once

#include <string_view>

namespace quastell {

/// Shades every row below the message line.
void fill_backdrop();

/// Clears the screen and draws the backdrop with the suite's logo, and beside it the program's name, in block letters.
void draw_logo_screen(std::string_view program_name);

} // namespace quastell
