/*
 * Frames and list rows are composed from the positioned writers of the display layer. A box is
 * drawn from top to bottom, one row at a time, with characters from the set kept per process or
 * from one passed in. A list row is two fields side by side, the marker first and then the text in
 * the remaining columns.
 */
#include "foundation/support/video/boxes.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/video/display.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <algorithm>

namespace quastell {
namespace {

platform::PerProcess<VDSPBOXSET> box_set;

struct BoxRow {
    char left;
    char middle;
    char right;
};

void draw_box_row(int row, int column, int inner_width, BoxRow characters) {
    VDSPCRC(row, column, characters.left);
    VDSPCRCN(row, column + 1, inner_width, characters.middle);
    VDSPCRC(row, column + 1 + inner_width, characters.right);
}

/// Writes the marker, or blanks in its place, and gives the column behind it.
int draw_marker(int row, std::string_view marker, bool shown) {
    const int width = to_int(marker.size());
    // With an empty marker the field is zero cells wide and nothing is written, so this call is
    // what brings the cursor to the row.
    VIDSETLOC(row, 0);
    // The field is as wide as the marker even when it is not shown, so blanks overwrite an earlier
    // marker and the text keeps its column.
    display_literal({.row = row, .column = 0, .width = width}, shown ? marker : "");
    return width;
}

} // namespace

const VDSPBOXSET& VDSPBOXCHARS() {
    return *box_set;
}

void VDSPSETBOX(const VDSPBOXSET& set) {
    *box_set = set;
}

void VDSPBOX(int row, int column, int height, int width) {
    _VDSPBOXS(row, column, height, width, *box_set);
}

void _VDSPBOXS(int row, int column, int height, int width, const VDSPBOXSET& set) {
    // Clamping also keeps a row or column of -1 from being taken as `at_cursor`. The smallest box
    // is 2 by 2, just corners. Row 3 with height 4 gives a top of 3, a bottom of 6 and inner rows
    // 4 and 5.
    const int top = std::max(row, 0);
    const int left = std::max(column, 0);
    const int bottom = top + std::max(height, 2) - 1;
    const int inner_width = std::max(width, 2) - 2;

    draw_box_row(top, left, inner_width, {set.top_left, set.top, set.top_right});
    for (int inner_row = top + 1; inner_row < bottom; ++inner_row)
        draw_box_row(inner_row, left, inner_width, {set.left, set.fill, set.right});
    draw_box_row(bottom, left, inner_width, {set.bottom_left, set.bottom, set.bottom_right});
}

void VDSPROW(int row, std::string_view text, std::string_view marker) {
    const int column = draw_marker(row, marker, false);
    display_literal({.row = row, .column = column, .width = VIDNCOLS() - column}, text);
}

void VDSPROWSEL(int row, std::string_view text, bool selected, std::string_view marker, int highlight_bits) {
    const int column = draw_marker(row, marker, selected);
    const int width = std::min(VIDNCOLS(), platform::screen_columns) - column;
    if (marker.empty())
        highlight_bits = selected ? style_reverse : 0;

    // Toggling works against the style in force, so a selected row in an already reversed style
    // appears unreversed. The marker has been drawn before this and keeps the plain style. Putting
    // the saved bits back also recomputes the display attribute.
    const int previous_bits = VSTTOGATTR(highlight_bits);
    display_literal({.row = row, .column = column, .width = width}, text);
    VSTSETATTR(previous_bits);
}

} // namespace quastell
