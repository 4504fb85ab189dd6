// What the working part of the library has to tell and to ask the user. `ScreenConsole` does it on the screen.
#pragma once

#include <cstdint>

namespace quastell::plotout {

enum class DriverFault {
    not_loaded,     ///< the file is missing, or the driver does not answer sensibly
    none_to_query,  ///< a plot goes on without a driver
    no_line_buffer, ///< a printer driver cannot say how much room its bytes need
    no_band_memory,
    no_band_image, ///< a band is drawn although no printer is open
};

class PlotConsole {
public:
    virtual ~PlotConsole() = default;

    virtual void show_point_count(std::int64_t count) = 0;

    /// Takes a waiting Esc and asks whether to stop the run. A fill ends early only on this answer, so that a user
    /// who goes on after all does not get a hollow track.
    virtual bool check_abort() = 0;

    virtual void report_no_aperture(char use, int size) = 0;
    virtual void report_no_pen(int colour) = 0;

    /// The outline of a line does not meet that of the arc next to it. The plot is right all the same.
    virtual void report_missed_joint() = 0;

    virtual void report_driver_fault(DriverFault fault) = 0;
    virtual void report_printer_time_out() = 0;
    virtual void report_printer_trouble(bool out_of_paper, bool io_error) = 0;

    /// Asks the user to see to the printer. False when nobody is there to do it.
    virtual bool call_for_help() = 0;
};

} // namespace quastell::plotout
