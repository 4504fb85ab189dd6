// The paper: its sizes, the drawing area inside its margin, and the zones A-D by 1-8 that the frame marks.
// All lengths of the schematic model are in 1/500 inch.
#pragma once

#include "foundation/geom/point.h"

#include <array>
#include <optional>

namespace quastell::schematic {

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

enum class Paper { a4, a3, a2, a1, a0, a, b, c, d, e, custom };
enum class Orientation { landscape, portrait };

/// In landscape, in the order of `Paper`.
using PaperSizes = std::array<Size, 11>;

inline constexpr PaperSizes standard_paper_sizes = {{
    {5846, 4133},
    {8267, 5846},
    {11693, 8267},
    {16535, 11693},
    {23386, 16535}, // A4 to A0
    {5500, 4250},
    {8500, 5500},
    {11000, 8500},
    {17000, 11000},
    {22000, 17000}, // A to E
    {5846, 4133},
}};

Size sheet_size(const PaperSizes& sizes, Paper paper, Orientation orientation = Orientation::landscape);

/// The drawing area of a sheet with these corners. Its lower left corner is the origin of the netlist model.
Box sheet_inner_box(const Box& corners);

inline constexpr char bottom_zone_row = 'A';
inline constexpr char top_zone_row = 'D';
inline constexpr int rightmost_zone_column = 1;
inline constexpr int leftmost_zone_column = 8;

/// How far the marks between the zones stand out from the drawing area.
inline constexpr int zone_tick_length = 50;

/// Nothing for a row or a column that the sheet does not have.
std::optional<Box> sheet_zone_box(const Box& corners, char row, int column);

} // namespace quastell::schematic
