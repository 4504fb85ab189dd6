// The passes of a plot file. Each plots what the sheet has of its kind in one colour, and answers false, at once,
// when the writer does.
#pragma once

#include "schematic/model/sheet.h"
#include "schematic/plot/ipf_writer.h"

namespace quastell::schematic {

struct ColourPass {
    Sheet& sheet;
    IpfWriter& writer;
    int colour = 0;

    /// The pen for a wire or a thin line, or for a bus or a thick one.
    Pen pen(bool thick, LineStyle style = LineStyle::solid) const {
        return {.colour = colour, .width = sheet.settings.trace_width(thick), .style = style};
    }
};

/// Outlines, pins, symbol boxes and attributes.
bool plot_components(const ColourPass& pass);

/// Wires and buses, then drawing lines, in chains that the pen can follow without being lifted.
bool trc_plot(const ColourPass& pass);

bool plot_sheet_attributes(const ColourPass& pass);
bool plot_texts(const ColourPass& pass);
bool plot_junctions(const ColourPass& pass);

/// The border of the drawing area with the marks of its zones.
bool sheet_frame(const ColourPass& pass);

/// One attribute that lies on the sheet. A hidden one, if plotted at all, gets a box around its name and value.
bool ipf_attr(const ColourPass& pass, const AttributeView& attribute);

} // namespace quastell::schematic
