// Chooses the pen or the aperture for a line or a pad, and makes it the driver's tool. Sizes are device units.
// When the device has none that serves, that is reported and becomes a `device_error`.
#pragma once

#include "plotout/device/plot_console.h"
#include "plotout/device/plot_device.h"
#include "plotout/device/plot_hooks.h"
#include "plotout/driver/plot_driver.h"
#include "plotout/tools/aperture_table.h"

#include <array>
#include <optional>

namespace quastell::plotout {

/// In place of a colour: the one used last.
inline constexpr int last_colour = -1;

struct Pen {
    int colour = 0;
    int width = 0;
};

/// Pen n is element n - 1.
using PenTable = std::array<Pen, 16>;

struct ApertureChoice {
    int size = 0;
    bool exact = false; ///< one flash of it makes the pad
};

class ToolChanger {
public:
    ApertureTable apertures;
    PenTable pens;

    ToolChanger(plot_device& device, PlotDriver& driver, PlotHooks& hooks, PlotConsole& console)
        : device_(device), driver_(driver), hooks_(hooks), console_(console) {}

    /// The aperture may be up to `excess` too large. A pad that no flash covers gets an aperture to paint it with.
    ApertureChoice find_aperture(int size, ApertureUse use, int excess);

    /// Selects an aperture that the design names, whether or not the table has it.
    void select_d_code(int d_code);

    /// Forgets which aperture is in place, so that the next choice selects its own.
    void aper_reset();

    /// Gives the width of the chosen pen.
    int choose_pen(int colour, int width, int excess);

private:
    struct Request {
        int size = 0;
        ApertureUse use = ApertureUse::draw;
        ApertureChoice choice;
    };

    ApertureChoice match_aperture(int size, ApertureUse use, int excess);
    int select(aperture& chosen, int size);

    plot_device& device_;
    PlotDriver& driver_;
    PlotHooks& hooks_;
    PlotConsole& console_;
    std::optional<Request> last_request_;
    int current_d_code_ = 0;
    int last_pen_colour_ = 0;
};

} // namespace quastell::plotout
