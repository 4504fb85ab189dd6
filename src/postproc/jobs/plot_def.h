// The plot definition: the pens, colours and line widths of a device (docs/formats/plot-definition.md).
#pragma once

#include "foundation/app/setup.h"
#include "plotout/device/plot_device.h"
#include "plotout/tools/tool_changer.h"
#include "postproc/design/layer_order.h"

#include <array>
#include <vector>

namespace quastell::nemet {

struct LineStyle {
    int colour = 0;
    int width = 0;
};

/// The half of a definition for one kind of plot. Widths are in mils.
struct PlotStyle {
    LineStyle silkscreen;
    LineStyle frame; ///< also of the board outline, the drill targets and the marks
    std::array<int, most_layers + 1> layer_colours{};
    std::array<int, 17> pen_colours{};
    std::array<int, 17> pen_widths{};
    int speed = 0;
};

/// A style as the device of a run draws it. Widths are in device units.
class WorkingStyle {
public:
    WorkingStyle(const PlotStyle& style, const plotout::plot_device& device);

    LineStyle silkscreen;
    LineStyle frame;
    plotout::PenTable pens;

    /// Of a layer from 1 to 32.
    int layer_colour(int layer) const { return layer_colours_[layer - 1]; }

private:
    std::array<int, most_layers> layer_colours_{};
};

struct plot_def {
    PlotStyle documentation;
    PlotStyle artwork;

    const PlotStyle& style(bool for_artwork) const { return for_artwork ? artwork : documentation; }

    /// The table to read a file with. The scale and the overlap go to the device.
    std::vector<setup_keyword> keywords(plotout::plot_device& device);
};

} // namespace quastell::nemet
