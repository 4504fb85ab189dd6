// What lies behind the windows of a menu program. Both routines draw into the active window.
#pragma once

namespace quastell {

/// Shades every row below the message line.
void fill_backdrop();

/// Where the two halves of the logo begin: the emblem, and the suite's name.
struct LogoColumns {
    int emblem = 10;
    int name = 37;
};

/// Clears the screen and draws the backdrop with the logo on its rows 18 to 22.
void draw_logo_screen(LogoColumns columns);

} // namespace quastell
