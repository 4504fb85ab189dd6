// Frames of box-drawing characters, and the rows of lists and menus.
#pragma once

#include <string_view>

namespace quastell {

/// The nine characters of a box, in code page 437. The default is the single line.
struct VDSPBOXSET {
    char top_left = '\xDA';
    char top = '\xC4';
    char top_right = '\xBF';
    char left = '\xB3';
    char fill = ' ';
    char right = '\xB3';
    char bottom_left = '\xC0';
    char bottom = '\xC4';
    char bottom_right = '\xD9';

    bool operator==(const VDSPBOXSET&) const = default;
};

const VDSPBOXSET& VDSPBOXCHARS();
void VDSPSETBOX(const VDSPBOXSET& set);

/// Draws a filled box in the current style. Height and width include the frame.
void VDSPBOX(int row, int column, int height, int width);
void _VDSPBOXS(int row, int column, int height, int width, const VDSPBOXSET& set);

/// Writes one row of a list across the screen, leaving room for the marker. The text is shown literally.
void VDSPROW(int row, std::string_view text, std::string_view marker = {});

/// Writes one row of a list as selected or not. Without a marker, the selected row is reversed. With one, the marker
/// stands in front of the selected row, and the text of any row has the highlight bits (StyleBits) toggled.
void VDSPROWSEL(int row, std::string_view text, bool selected, std::string_view marker = {}, int highlight_bits = 0);

} // namespace quastell
