/*
 * Keeps the layer colours and the pens of a plot definition, all zero until a file is read through
 * the keyword table. Colours are stored as read and corrected only when asked for.
 */
#include "plotscv/run/plot_def.h"

namespace quastell::plotscv {
namespace {

// Marks an unused pen. A layer cannot have it: its 0 becomes colour 1.
constexpr int no_colour = 0;

// For example 0 and 16 both give 1, while 15 stays 15.
int usable_colour(int colour) {
    return colour >= first_colour && colour <= highest_colour ? colour : first_colour;
}

} // namespace

std::vector<setup_keyword> sch_plot_def::keywords(plotout::Workbench& bench) {
    return {
        setup_int("SCALE", bench.plot.device.scale), setup_list("COLOR", layer_colours_),
        setup_list("PENCO", pen_colours_),           setup_list("PENDI", pen_widths_),
        setup_int("SPEED", bench.definition_speed),  setup_int("OVERL", bench.plot.device.overlap),
    };
}

int sch_plot_def::layer_colour(int layer) const {
    return usable_colour(layer_colours_[layer]);
}

plotout::PenTable sch_plot_def::pens(const plotout::plot_device& device) const {
    plotout::PenTable table;
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = {.colour = pen_colours_[i] == no_colour ? no_colour : usable_colour(pen_colours_[i]),
                    .width = device.dev_len_x(device.mils_to_units(pen_widths_[i]))};
    return table;
}

} // namespace quastell::plotscv
