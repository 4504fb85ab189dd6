// The technology part of a plot file (docs/formats/board-plot-file.md): the tables that its records refer to.
// Lengths are design units of 1/1200 inch.
#pragma once

#include "plotout/console/field_reader.h"
#include "postproc/design/layer_order.h"

#include <algorithm>
#include <array>

namespace quastell::nemet {

inline constexpr int trace_width_count = 16;
inline constexpr int via_type_count = 16;
inline constexpr int pad_number_count = 257;

/// The stack positions that a via type connects, in either order; 0 to 31.
struct via_span {
    int first = 0;
    int last = 0;

    bool reaches(int position) const { return std::min(first, last) <= position && position <= std::max(first, last); }
    bool operator==(const via_span&) const = default;
};

enum class PadSide { inner = 0, top = 1, bottom = 2 };

constexpr PadSide side_of(int layer) {
    return layer == top_layer ? PadSide::top : layer == bottom_layer ? PadSide::bottom : PadSide::inner;
}

/// The apertures that the designer has assigned to a figure. A D-code below 10 is none.
struct AssignedApertures {
    int lying = 0;    ///< at 0 and 180 degrees
    int standing = 0; ///< at 90 and 270 degrees
};

/// A rectangle with rounded corners. Its axis runs through the pad's position.
struct pad_shape {
    int negative = 0; ///< extent along the axis, to either side of the position
    int positive = 0;
    int width = 0; ///< in all, across the axis
    int radius = 0;
    int isolation = 0; ///< the gap to a plane round it
    AssignedApertures pad_apertures;
    AssignedApertures thermal_apertures;
};

struct ipf_tech {
    layer_order stack;
    LayerMask plane_layers = 0;
    int plane_clearance = 0;
    std::array<int, trace_width_count> trace_widths{};
    std::array<via_span, via_type_count> via_spans{};
    std::array<int, pad_number_count> drill_diameters{}; ///< by pad number; 0 is no hole
    std::array<std::array<pad_shape, 3>, pad_number_count> pad_shapes{};

    const pad_shape& shape(int pad_number, PadSide side) const {
        return pad_shapes[pad_number][static_cast<int>(side)];
    }
};

enum class TechResult { end_of_file = -1, good = 0, faulty = 1 };

/// Reads up to and including "*T*". What the file does not set is cleared: no design inherits another's holes.
/// Faults are reported; an index beyond its table ends the program.
TechResult read_ipf_tech(plotout::FieldReader& fields, Dialogs& dialogs, int version, ipf_tech& tech);

} // namespace quastell::nemet
