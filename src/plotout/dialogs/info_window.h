// The information window as the place where the readers of settings files list what is wrong with them.
#pragma once

#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/window/window.h"

#include <string_view>

namespace quastell {
class scanner;
}

namespace quastell::plotout {

class InfoWindow {
public:
    /// Until the program has made its window and sets it here, nothing is shown.
    WND* window = nullptr;

    explicit InfoWindow(Dialogs& dialogs) : dialogs_(dialogs) {}

    /// Adds a line; with a scanner, also the file, the line and the word it stands on. The first opens the window.
    void info_message(scanner* file, std::string_view text);

    /// Lets the user read what was listed, if anything, and puts the window away.
    void end_info_window();

private:
    Dialogs& dialogs_;
    bool open_ = false;
};

} // namespace quastell::plotout
