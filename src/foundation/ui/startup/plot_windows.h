// The two standing windows of the plotting programs: one for the reports of runs, one for the settings in force.
#pragma once

#include "foundation/ui/window/window.h"

#include <functional>

namespace quastell {

/// Writes the contents of the status window, which is active then.
using StatusPainter = std::function<void()>;

class PlotWindows {
public:
    static constexpr ScreenArea information_area{.row = 10, .column = 1, .height = 12, .width = 78};
    static constexpr ScreenArea status_area{.row = 3, .column = 40, .height = 10, .width = 38};

    /// Both windows start out of sight.
    explicit PlotWindows(StatusPainter painter);

    WND* information() const { return information_.get(); }
    WND* status() const { return status_.get(); }

    /// Brings the status window to the front and has it painted.
    void redraw_status();

    /// Returns the previous painter.
    StatusPainter set_status_painter(StatusPainter painter);

private:
    Window information_;
    Window status_;
    StatusPainter painter_;
};

} // namespace quastell
