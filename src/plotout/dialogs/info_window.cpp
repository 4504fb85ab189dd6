/*
 * Collects complaints in one window and holds them until the user has read them. The first message
 * clears the window and sounds the alert, and later ones add to it. Closing ends that round.
 */
#include "plotout/dialogs/info_window.h"

#include "foundation/app/scanner.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/video/display.h"
#include "messages/plotting.h"
#include "plotout/dialogs/screen_console.h"

#include <utility>

namespace quastell::plotout {

void InfoWindow::info_message(scanner* file, std::string_view text) {
    if (window == nullptr)
        return;
    const ActiveWindow active(window);
    const bool opening = !std::exchange(open_, true);
    if (opening)
        VIDCLS();
    WNDTOP(window);
    if (opening)
        sound_attention();
    if (file != nullptr)
        file->scan_error(text);
    else
        VDSPSTR("\n\r %s", text);
}

void InfoWindow::end_info_window() {
    // While a run reports in the window, it stays.
    if (!std::exchange(open_, false) || WNDGETACT() == window)
        return;
    {
        const ActiveWindow active(window);
        VDSPSTR("\n\r--  %s  --", dialogs_.msg_get(msg::press_a_key));
        if (!dialogs_.no_wait()) {
            KBNEC();
            VIDCLS();
        }
    }
    WNDHIDE(window);
}

} // namespace quastell::plotout
