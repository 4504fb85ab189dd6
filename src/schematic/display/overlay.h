// How the cross-hair and its figures are drawn: over the picture, so that drawing them again erases them.
#pragma once

#include "schematic/display/graphic_display.h"

namespace quastell::schematic {

enum class LinePattern { solid = 0, broken = 1 };

constexpr DrawingStyle overlay_style(int colour, LinePattern pattern = LinePattern::solid) {
    return {
        .pattern = static_cast<int>(pattern), .colour = reversible_colour, .mode = colour, .flags = drawing_unmarked};
}

} // namespace quastell::schematic
