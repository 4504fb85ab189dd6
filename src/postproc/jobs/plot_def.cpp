/*
 * Links the plot definition to its two uses: a table of keywords through which a file sets the
 * styles and two device values, and a working copy of one style with widths in the units of the
 * device. The copy is made once, so the definition and the device's scale have to be final by
 * then.
 */
#include "postproc/jobs/plot_def.h"

namespace quastell::nemet {

WorkingStyle::WorkingStyle(const PlotStyle& style, const plotout::plot_device& device) {
    const auto in_dots = [&](int mils) { return device.dev_len_x(device.mils_to_units(mils)); };
    silkscreen = {style.silkscreen.colour, in_dots(style.silkscreen.width)};
    frame = {style.frame.colour, in_dots(style.frame.width)};
    // A style has 17 pens, so the pen table must not be longer than that.
    for (std::size_t i = 0; i < pens.size(); ++i)
        pens[i] = {style.pen_colours[i], in_dots(style.pen_widths[i])};
    for (std::size_t i = 0; i < layer_colours_.size(); ++i)
        layer_colours_[i] = style.layer_colours[i] != 0 ? style.layer_colours[i] : 1;
}

std::vector<setup_keyword> plot_def::keywords(plotout::plot_device& device) {
    // The entries refer to this definition and to the device, so both must outlive the table. In
    // each pair of keywords, D sets the documentation style and A the artwork style.
    return {
        setup_int("SCALE", device.scale),
        setup_int("DSCOL", documentation.silkscreen.colour),
        setup_int("ASCOL", artwork.silkscreen.colour),
        setup_int("DSDIA", documentation.silkscreen.width),
        setup_int("ASDIA", artwork.silkscreen.width),
        setup_int("DSP_C", documentation.frame.colour),
        setup_int("ASP_C", artwork.frame.colour),
        setup_int("DSP_D", documentation.frame.width),
        setup_int("ASP_D", artwork.frame.width),
        setup_list("DLCOL", documentation.layer_colours),
        setup_list("ALCOL", artwork.layer_colours),
        setup_list("DPENC", documentation.pen_colours),
        setup_list("APENC", artwork.pen_colours),
        setup_list("DPEND", documentation.pen_widths),
        setup_list("APEND", artwork.pen_widths),
        setup_int("DSPEE", documentation.speed),
        setup_int("ASPEE", artwork.speed),
        setup_int("OVERL", device.overlap),
    };
}

} // namespace quastell::nemet
