// The start and the end that all menu programs share.
#pragma once

#include "foundation/ui/startup/palette.h"

#include <memory>
#include <string>

namespace quastell {

class ScreenGraphics;

struct MenuScreenOptions {
    bool monochrome = false;
    std::string pointer_driver; ///< the mouse is used when this is empty or does not load
    Palette palette = Palette::standard;
};

/// Takes the screen and the keyboard over. While it lives the palette is defined, the window system runs with the
/// desktop active, Ctrl-C is a key like any other, the pointer scrolls lists, its buttons are Enter and Esc, and the
/// cursor of a field shows whether typing inserts.
///
/// Declare it before the windows of the program, so that it outlives them.
class MenuScreen {
public:
    explicit MenuScreen(const MenuScreenOptions& options);
    MenuScreen(const MenuScreen&) = delete;
    MenuScreen& operator=(const MenuScreen&) = delete;
    ~MenuScreen();

    /// Undoes all that, and leaves the picture on the screen with a plain style and a normal cursor.
    /// Windows that still exist are dead afterwards, and may only be destroyed.
    void close();

private:
    std::unique_ptr<ScreenGraphics> graphics_; ///< null once closed
};

} // namespace quastell
