/*
 * Lets the user pick a driver for each kind of device and loads a driver file from the configured
 * directory. The three menu actions differ in the setting they fill and the type letter they pass
 * to one shared routine. That routine stores the choice in the caller's settings and has the
 * status redrawn; loading is a separate step.
 */
#include "plotout/dialogs/driver_selection.h"

#include "foundation/app/driver/driver_format.h"
#include "foundation/app/file_names.h"
#include "foundation/support/keyboard/keyboard.h"
#include "messages/plotting.h"
#include "plotout/dialogs/screen_console.h"

namespace quastell::plotout {

MenuResult DriverSelection::sel_pen() {
    return choose_driver(settings_.plotter, driver_type::pen_plotter);
}

MenuResult DriverSelection::sel_gerb() {
    return choose_driver(settings_.gerber, driver_type::photoplotter);
}

MenuResult DriverSelection::sel_prnt() {
    return choose_driver(settings_.printer, driver_type::printer);
}

bool DriverSelection::load_plot_driver(PlotDriver& driver, std::string_view file_name) {
    dialogs_.show_msg(msg::loading_driver);
    if (!driver.drv_load(make_path(file_name, settings_.directory)))
        return false;
    KBRDYTMO(half_a_second);
    msg_line_clear();
    return true;
}

MenuResult DriverSelection::choose_driver(ListedDriver& setting, char type_letter) {
    dialogs_.show_msg(msg::choose_driver);
    const DriverChoice choice = chooser_.drv_choose(type_letter, settings_.directory, list_style, list_position);
    msg_line_clear();
    // An empty directory also overwrites the setting, with whatever the chooser returned, and the
    // status is redrawn before the error box appears.
    if (choice.result == DialogResult::enter || choice.result == DialogResult::nothing_to_choose) {
        setting = choice.driver;
        redraw_status_();
    }
    if (choice.result == DialogResult::nothing_to_choose)
        dialogs_.error_box(msg::no_drivers_found);
    return MenuResult::stay;
}

} // namespace quastell::plotout
