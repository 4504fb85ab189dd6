// Which driver serves each kind of device, and the menu actions that change it.
#pragma once

#include "foundation/ui/dialogs/dialogs.h"
#include "foundation/ui/dialogs/driver_chooser.h"
#include "foundation/ui/menu/actions.h"
#include "plotout/driver/plot_driver.h"

#include <functional>
#include <string>
#include <string_view>

namespace quastell::plotout {

struct DriverSettings {
    std::string directory = "driver\\";
    ListedDriver plotter;
    ListedDriver gerber;
    ListedDriver printer;
};

class DriverSelection {
public:
    DriverSelection(DriverSettings& settings, Dialogs& dialogs, std::function<void()> redraw_status)
        : settings_(settings), dialogs_(dialogs), redraw_status_(std::move(redraw_status)) {}

    MenuResult sel_pen();
    MenuResult sel_gerb();
    MenuResult sel_prnt();

    /// `drv_load` of a file in the driver directory, with a word to the user.
    bool load_plot_driver(PlotDriver& driver, std::string_view file_name);

private:
    MenuResult choose_driver(ListedDriver& setting, char type_letter);

    DriverSettings& settings_;
    Dialogs& dialogs_;
    std::function<void()> redraw_status_;
    DriverChooser chooser_;
};

} // namespace quastell::plotout
