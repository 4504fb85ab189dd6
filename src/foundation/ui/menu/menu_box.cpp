/*
 * Draws one menu level in a popup and runs its key loop until a key gives a result. menu_box_run
 * highlights the row under the cursor, reads a key and lets menu_box_key move the cursor or end
 * the loop. The cursor belongs to the caller, who finds in it the chosen item and whether more
 * initials may follow.
 */
#include "foundation/ui/menu/menu_box.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/widgets/list_rows.h"
#include "foundation/ui/widgets/popup.h"

#include <algorithm>
#include <vector>

namespace quastell {
namespace {

constexpr KBCODE key_close_all = '.';

// The default argument is evaluated at the call, so the line passed on is the caller's.
void verify(const menu_box& box, int line = __builtin_LINE()) {
    ADTVER(box.type_word, ObjectType::menu, "mnulib3", line);
}

std::vector<std::string_view> title_lines(std::string_view title) {
    std::vector<std::string_view> lines;
    while (!title.empty()) {
        const std::size_t length = std::min(title.find_first_of("\r\n"), title.size());
        if (length > 0)
            lines.push_back(title.substr(0, length));
        // At least one character goes each time, or a separator at the front would keep the loop
        // running forever. A, CR, LF, B gives the two lines A and B, with no empty row between
        // them.
        title.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return lines;
}

int widest(std::span<const std::string_view> title, std::span<const menu_item> items) {
    std::size_t width = 0;
    for (const std::string_view line : title)
        width = std::max(width, line.size());
    for (const menu_item& item : items)
        width = std::max(width, item.text.size());
    return to_int(width);
}

} // namespace

menu_box menu_box_new(ScreenPosition position, int window_style, int border_style) {
    return {.position = position, .window_style = window_style, .border_style = border_style};
}

void menu_box_free(menu_box& box) {
    verify(box);
    box.title.clear();
    box.type_word.stamp_released();
}

void menu_box_title(menu_box& box, std::string_view title) {
    verify(box);
    box.title = title;
}

DialogResult menu_box_run(menu_box& box, MenuCursor& cursor, std::span<const menu_item> items) {
    verify(box);
    const int count = std::min(to_int(items.size()), popup_item_limit);
    const std::span<const menu_item> shown = items.first(to_size(count));
    const std::vector<std::string_view> title = title_lines(box.title);
    const int top = to_int(title.size());
    const int width = widest(title, items);

    PopupWindow popup({box.position.row, box.position.column, top + count, width}, box.window_style, box.border_style);
    const auto text_of = [&](int item) { return item < count ? std::string_view(shown[to_size(item)].text) : ""; };
    const RowMarker reverse_video;
    for (int row = 0; row < top; ++row)
        display_literal({row, 0, width, highlight_style}, STRCENTER(title[to_size(row)], width));
    for (int item = 0; item < count; ++item)
        reverse_video.draw(top + item, text_of(item));
    popup.show();

    // The lower bound is applied last, because an empty menu has count - 1 = -1 and must end at
    // item 0, for which text_of gives an empty string.
    cursor.item = std::max(std::min(cursor.item, count - 1), 0);
    std::optional<DialogResult> result;
    while (!result) {
        // Kept because the key may move the cursor, and it is the old row that has to lose its
        // highlight.
        const int item = cursor.item;
        reverse_video.draw_selected(top + item, text_of(item));
        box.last_key = KBNEC();
        result = menu_box_key(box.last_key, cursor, shown);
        reverse_video.draw(top + item, text_of(item));
    }
    // The next run of this box opens where the popup last stood.
    box.position = popup.position();
    return *result;
}

std::optional<DialogResult> menu_box_key(KBCODE key, MenuCursor& cursor, std::span<const menu_item> shown) {
    cursor.typing_ahead = key == key_close_all || (is_printable(key) && is_letter(char_of(key)));
    // The order of the tests matters: '.' must not be taken for an initial, and F1 must be
    // accepted before the remaining function keys are refused with a beep.
    if (key == key_close_all)
        return DialogResult::close_all;
    if (key == key_f(1))
        return DialogResult::enter;
    if (const std::optional<int> item = item_after_move(key, cursor.item, to_int(shown.size()))) {
        cursor.item = *item;
        return std::nullopt;
    }
    if (const std::optional<int> item = menu_item_by_letter(shown, key)) {
        cursor.item = *item;
        return DialogResult::enter;
    }
    if (key_group(key) != KeyGroup::function)
        return result_of_list_key(key);
    SYBEEP();
    return std::nullopt;
}

} // namespace quastell
