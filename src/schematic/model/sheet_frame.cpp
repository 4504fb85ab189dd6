/*
 * Works out paper sizes, the area inside the margin, and the zones that divide this area. Zones
 * are counted from the lower left corner, with rows rising from A and columns falling from 8.
 */
#include "schematic/model/sheet_frame.h"

#include <cstddef>

namespace quastell::schematic {
namespace {

constexpr int sheet_margin = 400;
constexpr int zone_rows = top_zone_row - bottom_zone_row + 1;
constexpr int zone_columns = leftmost_zone_column - rightmost_zone_column + 1;

} // namespace

Size sheet_size(const PaperSizes& sizes, Paper paper, Orientation orientation) {
    const Size size = sizes[static_cast<std::size_t>(paper)];
    return orientation == Orientation::portrait ? Size{size.height, size.width} : size;
}

Box sheet_inner_box(const Box& corners) {
    return corners.grown(-sheet_margin);
}

std::optional<Box> sheet_zone_box(const Box& corners, char row, int column) {
    if (row < bottom_zone_row || row > top_zone_row || column < rightmost_zone_column || column > leftmost_zone_column)
        return std::nullopt;
    const Box inner = sheet_inner_box(corners);
    // The division rounds down: an inner box of 5046 by 3333 gives zones of 630 by 833, leaving 6
    // units over at the right and 1 at the top.
    const Point size{inner.width() / zone_columns, inner.height() / zone_rows};
    const Point corner = inner.min + Point{(leftmost_zone_column - column) * size.x, (row - bottom_zone_row) * size.y};
    return Box{corner, corner + size};
}

} // namespace quastell::schematic
