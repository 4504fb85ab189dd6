// Shows the progress and the troubles of a plot in the active window.
#pragma once

#include "foundation/ui/dialogs/dialogs.h"
#include "plotout/device/plot_console.h"

namespace quastell::plotout {

class ScreenConsole final : public PlotConsole {
public:
    explicit ScreenConsole(Dialogs& dialogs) : dialogs_(dialogs) {}

    void show_point_count(std::int64_t count) override;
    bool check_abort() override;
    void report_no_aperture(char use, int size) override;
    void report_no_pen(int colour) override;
    void report_missed_joint() override;
    void report_driver_fault(DriverFault fault) override;
    void report_printer_time_out() override;
    void report_printer_trouble(bool out_of_paper, bool io_error) override;
    bool call_for_help() override;

private:
    Dialogs& dialogs_;
};

// How the library's lists and pop-up menus look, and where they appear.
constexpr ScreenPosition list_position = {3, 3};
constexpr int list_style = 6;
constexpr int popup_item_style = 4;

/// Long enough to see a message go by, in hundredths of a second.
constexpr int half_a_second = 50;

/// The tone that calls the user to a question or a fault.
void sound_attention();

} // namespace quastell::plotout
