// A sheet as its plot file describes it (docs/formats/schematic-plot-file.md). Lengths are 1/1000 inch.
#pragma once

#include "foundation/geom/point.h"

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quastell::plotscv {

/// Any other number is dotted too.
enum class LineStyle { solid = 0, dashed = 1, dash_dot = 2, dotted = 3 };

struct LineKind {
    int width = 0;
    LineStyle style = LineStyle::solid;
};

/// A line to a point or, with a sweep, an arc around it.
struct Step {
    Point point;
    std::optional<Angle> sweep;
    std::optional<LineKind> new_kind; ///< holds from this step on
};

/// What the pen draws between being put down and lifted.
struct Path {
    Point start;
    LineKind kind;
    std::vector<Step> steps;
};

struct Label {
    Point start; ///< of the baseline
    int advance = 0;
    int height = 0;
    Angle angle;
    std::string text;
};

struct Junction {
    Point centre;
    int size = 0; ///< in dots of the device, whatever the scale
};

using Figure = std::variant<Path, Label, Junction>;

/// There is a layer for each of the editor's colours.
inline constexpr int layer_count = 16;
using Layer = std::vector<Figure>;
using Drawing = std::array<Layer, layer_count>;

} // namespace quastell::plotscv
