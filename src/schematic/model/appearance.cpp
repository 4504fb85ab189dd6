#include "schematic/model/appearance.h"

#include "foundation/support/core/integers.h"

namespace quastell::schematic {
namespace {

/// A text's height leaves out the rows of its cell that hold descenders and the gap above the capitals.
constexpr int rows_beyond_capitals = 3;

/// A font file may say that its cell has no rows or no columns; a share of that is nothing.
int share(int length, int parts) {
    return static_cast<int>(truncated_div(length, parts));
}

/// The box of a text about its position, before it is turned.
Box upright_extent(int length, int height, Anchor anchor) {
    const int half_length = (length + 1) >> 1;
    const int half_height = (height + 1) >> 1;
    const int left[] = {0, -half_length, -length};
    const int right[] = {length, half_length, 0};
    const int bottom[] = {0, -half_height, -height};
    const auto across = static_cast<int>(horizontal_place(anchor));
    const auto up = static_cast<int>(vertical_place(anchor));
    return {{left[across], bottom[up]}, {right[across], bottom[up] + height}};
}

Box turned_extent(const Box& box, Angle angle) {
    const Box turned = rotate_box(box, angle);
    if (angle % quarter_turn == no_turn)
        return turned;
    return turned.including(rotate_point({box.min.x, box.max.y}, angle))
        .including(rotate_point({box.max.x, box.min.y}, angle));
}

} // namespace

std::optional<stroke_font> font_init(std::string_view file_name) {
    stroke_font font(FontRules::schematic, Digits::alternative);
    if (font.load_font(file_name) != FontLoad::loaded)
        return std::nullopt;
    return font;
}

Box text_extent_box(std::string_view text, Point position, const Lettering& lettering, const glyph_cell& cell,
                    TextMargin margin) {
    const int height = lettering.height + share(rows_beyond_capitals * lettering.height, cell.rows);
    const int row = share(height, cell.rows);
    Box box = upright_extent(text_length(text) * lettering.advance, height, lettering.justification);
    if (margin == TextMargin::framed) {
        const int column = share(lettering.advance, cell.columns + cell.gap);
        box.min -= {column, row};
        box.max += {column, 2 * row};
    } else if (text.find(overline_mark) != text.npos) {
        box.max.y += row;
    }
    return turned_extent(box, lettering.angle).moved(position);
}

} // namespace quastell::schematic
