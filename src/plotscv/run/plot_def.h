// The plot definition: which pen draws which layer (docs/formats/schematic-plot-definition.md).
#pragma once

#include "plotout/console/workbench.h"

#include <array>
#include <vector>

namespace quastell::plotscv {

inline constexpr int first_colour = 1;
inline constexpr int highest_colour = 15;

class sch_plot_def {
public:
    /// The table to read a file with. The scale, the speed and the overlap go to the workbench.
    std::vector<setup_keyword> keywords(plotout::Workbench& bench);

    /// From `first_colour` to `highest_colour`.
    int layer_colour(int layer) const;

    /// With their widths in the dots of that device.
    plotout::PenTable pens(const plotout::plot_device& device) const;

private:
    std::array<int, 33> layer_colours_{};
    std::array<int, 17> pen_colours_{};
    std::array<int, 17> pen_widths_{}; ///< mils
};

} // namespace quastell::plotscv
