/*
 * Changes the caller's `port_settings` in two ways. The menu action shows the current choice,
 * opens a pop-up menu and stores what was picked; a cancelled menu changes nothing. The
 * command-line route looks a letter up in a table that pairs it with a setter and a complaint, and
 * lets the setter judge the value.
 */
#include "plotout/dialogs/port_choice.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/popup.h"
#include "messages/plotting.h"
#include "plotout/dialogs/screen_console.h"

#include <string>

namespace quastell::plotout {
namespace {

struct SerialOption {
    char letter;
    bool (port_settings::*set)(std::string_view);
    int complaint;
};

constexpr SerialOption serial_options[] = {
    {'B', &port_settings::set_baud, msg::bad_baud_rate},
    {'P', &port_settings::set_parity, msg::bad_parity},
    {'S', &port_settings::set_stop_bits, msg::bad_stop_bits},
    {'N', &port_settings::set_data_bits, msg::bad_data_bits},
};

/// The item of the pop-up menu that stands for the settings. Behind the file, an item's index is its port.
int current_item(const port_settings& settings) {
    if (settings.to_file)
        return 0;
    // Item 0 is the file, so a `port_index` of 0 lands on item 1, LPT1.
    return is_serial_port(settings.port) ? settings.port : port_index(settings.port) + 1;
}

} // namespace

MenuResult prt_port(port_settings& settings, Dialogs& dialogs) {
    const std::string items[] = {dialogs.msg_get(msg::output_to_file), "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"};
    const int current = current_item(settings);
    show_text(STRFMT("%s: %s", dialogs.msg_get(msg::printer_port), items[current]));
    PUM popup = PUMIST(list_position, popup_item_style, list_style);
    if (const Pick pick = PUMEDIT(popup, current, items); pick.result == DialogResult::enter) {
        settings.to_file = pick.index == 0;
        // The file is no port, so choosing it leaves the stored port as it was. Picking COM1, the
        // fifth item, stores 4.
        if (!settings.to_file)
            settings.port = pick.index;
    }
    msg_line_clear();
    return MenuResult::stay;
}

bool take_serial_option(port_settings& settings, Dialogs& dialogs, char letter, std::string_view value) {
    for (const SerialOption& option : serial_options) {
        if (option.letter != to_upper(letter))
            continue;
        // A setter that gives false has refused the value, and the complaint beside it in the
        // table is shown.
        if ((settings.*option.set)(value))
            return true;
        VDSPSTR("\n\r%s: %s", dialogs.msg_get(option.complaint), value);
        SYEXIT(1);
    }
    return false;
}

} // namespace quastell::plotout
