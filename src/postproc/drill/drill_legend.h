// Where the legend of a plot of drill targets goes: in columns to the right of the board, and what does not fit there
// in rows above it.
#pragma once

#include "foundation/geom/point.h"
#include "plotout/device/plot_device.h"

#include <vector>

namespace quastell::nemet {

/// The place of one drill size, in device units.
struct LegendEntry {
    Point target;
    Point text;
    Angle text_angle;
};

/// An entry for each group from the first on. There are fewer when the device has no room for all.
std::vector<LegendEntry> lay_out_drill_legend(const plotout::plot_device& device, int group_count);

} // namespace quastell::nemet
