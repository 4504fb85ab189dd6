// From a window's border and virtual screen to the cells of the screen.
#include "foundation/support/core/integers.h"
#include "foundation/support/video/styles.h"
#include "foundation/ui/window/window_system.h"

#include <algorithm>

namespace quastell {
namespace {

// Builds the full width of a row, with box.fill between the sides; the mask in _WNDFRAME keeps
// that middle off the view. The frame must be at least one column wide, as front() and back() need
// a character. In a frame one row high, the top characters win over the bottom ones.
std::string frame_row(const VDSPBOXSET& box, const ScreenArea& frame, int row) {
    const bool top = row == 0;
    const bool bottom = row == frame.height - 1;
    std::string text(to_size(frame.width), top ? box.top : bottom ? box.bottom : box.fill);
    text.front() = top ? box.top_left : bottom ? box.bottom_left : box.left;
    text.back() = top ? box.top_right : bottom ? box.bottom_right : box.right;
    return text;
}

void put_text(const VisibilityMap& map, ScreenPosition start, std::string_view text, std::uint8_t attribute) {
    std::vector<ScreenCell> cells;
    for (const char character : text)
        cells.push_back(make_word(attribute, character));
    map.put_row(cells, start);
}

/// A title that is too long loses its end, so that the corners stay.
void put_title(const VisibilityMap& map, const ScreenArea& frame, const WindowTitle& title, std::uint8_t attribute) {
    // The two columns taken off are the corners.
    const std::string_view text = std::string_view(title.text).substr(0, to_size(frame.width - 2));
    // In a frame 20 wide, a text of 6 leaves 14 spare: left starts at column 1, right at 13 and so
    // ends at 18 beside the corner, centred starts at 7.
    const int spare = frame.width - to_int(text.size());
    const int indent = title.alignment == TitleAlignment::left    ? 1
                       : title.alignment == TitleAlignment::right ? spare - 1
                                                                  : spare / 2;
    // title.row counts from 1, so row 1 is the top line of the frame.
    put_text(map, {frame.row + title.row - 1, frame.column + indent}, text, attribute);
}

/// Shows the columns from `first` to before `end` of a row of the virtual screen, as far as they are in view.
void show_row(WND& window, const VisibilityMap& map, int row, int first, int end) {
    // Clips in columns of the virtual screen. With the view scrolled to column 10 and 20 wide, a
    // call for 5 to 40 shows 10 to 30. A range wholly out of view ends up with first >= end and is
    // dropped below, where contains() also turns away rows out of view.
    first = std::max(first, window.scroll.column);
    end = std::min(end, window.scroll.column + window.view.width);
    const ScreenPosition start = window.on_screen({row, first});
    if (first < end && window.view.contains(start))
        map.put_row(window.screen->_VSCRROW(row).subspan(to_size(first), to_size(end - first)), start);
}

} // namespace

std::uint8_t plain_attribute(int style) {
    const VSTSTYLE slot = VSTGETDEF(style);
    // Kept here and put back after the encoding, so that the caller's display attribute is still
    // in force whatever _VIDENCODE does to it.
    const std::uint8_t display_attribute = _VDSPATTR();
    const std::uint8_t attribute = _VIDENCODE(slot.fixed_bits, slot.foreground, slot.background, slot.underline_colour);
    _VDSPSATTR(display_attribute);
    return attribute;
}

void _WNDFRAME(const WND& window, const VisibilityMap& map) {
    if (!refresh_is_on() || !window.border)
        return;
    // Without the cells of the view, so that drawing a border cannot overwrite the window's text.
    const VisibilityMap mask = map.without(VisibilityMap(window.view));
    const ScreenArea frame = window.frame();
    const std::uint8_t attribute = plain_attribute(window.border->style);
    for (int row = 0; row < frame.height; ++row)
        put_text(mask, {frame.row + row, frame.column}, frame_row(window.border->characters, frame, row), attribute);
    // Comes after the rows because it overwrites part of a line they have drawn.
    if (window.border->title)
        put_title(mask, frame, *window.border->title, attribute);
}

void _WNDFLUSH(WND& window, const VisibilityMap& map) {
    if (!refresh_is_on())
        return;
    for (int row = 0; row < window.view.height; ++row)
        show_row(window, map, window.scroll.row + row, 0, window.screen->columns());
}

void draw_window(WND& window, const VisibilityMap& map) {
    if (map.empty())
        return;
    _WNDFRAME(window, map);
    _WNDFLUSH(window, map);
}

int write_cells(WND& window, const CellRun& run) {
    if (!window.holds({run.row, run.column}))
        return 0;
    // The virtual screen is written even while refresh is off, so that a later _WNDFLUSH can show
    // the text. It must also come before show_row, which reads the cells back from there.
    const int count = to_int(window.screen->_VSCRPUT(run).size());
    if (refresh_is_on())
        show_row(window, window.map, run.row, run.column, run.column + count);
    return count;
}

} // namespace quastell
