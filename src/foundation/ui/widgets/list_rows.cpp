/*
 * Supplies the row drawing, key handling and bordered window that the list widgets build on. A
 * caller's key loop draws the selected row, tries a key as a move and then asks whether it ends
 * the list; an empty answer means that the loop goes on.
 */
#include "foundation/ui/widgets/list_rows.h"

#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "platform/screen.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::size_t longest_marker = 10;

ScreenArea no_wider_than_screen(ScreenArea area) {
    area.width = std::min(area.width, platform::screen_columns);
    return area;
}

} // namespace

void RowMarker::set(std::string_view marker, int bits) {
    text = marker.substr(0, longest_marker);
    highlight_bits = bits;
}

void RowMarker::draw(int row, std::string_view item) const {
    VDSPROW(row, item, text);
}

void RowMarker::draw_selected(int row, std::string_view item) const {
    VDSPROWSEL(row, item, true, text, highlight_bits);
    VIDSETLOC(row, 0); // A window that follows its cursor must show the start of the row.
}

bool has_initial(std::string_view text, KBCODE key) {
    return is_printable(key) && !text.empty() && to_upper(text.front()) == to_upper(char_of(key));
}

// Moves stop at the ends and do not wrap: down from item 4 of 5 stays at 4. Left and right return
// the item unchanged, which counts as handled, so they neither beep nor end the list.
std::optional<int> item_after_move(KBCODE key, int item, int count) {
    const int last = std::max(count - 1, 0);
    switch (key) {
    case key_down:
    case key_space:
        return std::min(item + 1, last);
    case key_up:
        return std::max(item - 1, 0);
    case key_home:
        return 0;
    case key_end:
        return last;
    case key_left:
    case key_right:
        return item;
    default:
        return std::nullopt;
    }
}

std::optional<DialogResult> result_of_list_key(KBCODE key) {
    if (key == key_enter)
        return DialogResult::enter;
    if (key == key_escape)
        return DialogResult::escape;
    if (key < key_space || key_group(key) == KeyGroup::function || key_group(key) >= KeyGroup::alt)
        return DialogResult::other_key;
    SYBEEP();
    return std::nullopt;
}

PopupWindow::PopupWindow(ScreenArea area, int style, int border_style)
    : window_(WNDOPEN(no_wider_than_screen(area), style)) {
    WNDBOX(*window_, border_style);
}

// The cursor goes to the first row before tracking is switched on, so a window too tall for the
// screen shows its top.
void PopupWindow::show() {
    VIDSETLOC(0, 0);
    WNDCSRTR(window_.get(), true);
    WNDTOP(window_.get());
}

ScreenPosition PopupWindow::position() {
    VIDSETLOC(0, 0);
    return WNDATCSR().position;
}

} // namespace quastell
