/*
 * Opens a bordered window just large enough for a few texts, lets the user pick one and closes it
 * again. PUMEDIT writes the rows before it shows the window, then leaves the keys to a loop that
 * shares its rules for moving and ending with the other lists. The marker and the last key belong
 * to the process, so they outlast each pop-up.
 */
#include "foundation/ui/widgets/popup.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/ui/widgets/list_rows.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell {
namespace {

struct Popups {
    RowMarker marker;
    KBCODE last_key = no_key;
};

platform::PerProcess<Popups> popups;

void verify(const PUM& popup, int line = __builtin_LINE()) {
    ADTVER(popup.type_word, ObjectType::popup_menu, "pum", line);
}

// Needs at least one item and a selected index within range. Moves are tried first, so the blank
// goes down; initials come before the ending keys, so that a fitting letter does not beep. The
// first item with that initial wins, and its index is returned without marking its row.
Pick choose(int selected, std::span<const std::string> items) {
    for (;;) {
        popups->marker.draw_selected(selected, items[to_size(selected)]);
        const KBCODE key = popups->last_key = KBNEC();
        if (const std::optional<int> next = item_after_move(key, selected, STRLISTN(items))) {
            popups->marker.draw(selected, items[to_size(selected)]);
            selected = *next;
            continue;
        }
        for (int index = 0; index < STRLISTN(items); ++index)
            if (has_initial(items[to_size(index)], key))
                return {DialogResult::enter, index};
        if (const std::optional<DialogResult> result = result_of_list_key(key))
            return {*result, selected};
    }
}

} // namespace

PUM PUMIST(ScreenPosition position, int item_style, int border_style) {
    return {.position = position, .item_style = item_style, .border_style = border_style};
}

void PUMRLS(PUM& popup) {
    verify(popup);
    popup.title.clear();
    popup.type_word.stamp_released();
}

void PUMTITLE(PUM& popup, std::string_view title) {
    verify(popup);
    popup.title = title;
}

Pick PUMEDIT(PUM& popup, int selected, std::span<const std::string> items) {
    verify(popup);
    const int count = std::min(STRLISTN(items), popup_item_limit);
    if (count == 0)
        return {};
    // The marker stands in the row beside the text, so its length is added to the longest item.
    const int width = to_int(popups->marker.text.size()) + STRLISTW(items, count).longest;
    PopupWindow box({popup.position.row, popup.position.column, count, width}, popup.item_style, popup.border_style);
    WNDTITLE(box.window(), 1, TitleAlignment::centred, popup.title);
    for (int row = 0; row < count; ++row)
        popups->marker.draw(row, items[to_size(row)]);
    box.show();

    // Only the items shown are passed on, so an initial cannot pick one beyond the limit.
    const Pick pick = choose(std::clamp(selected, 0, count - 1), items.first(to_size(count)));
    // Read while the window still exists, so that the next call opens where this one came to lie.
    popup.position = box.position();
    return pick;
}

KBCODE PUMLASTKEY() {
    return popups->last_key;
}

void PUMSETMARK(std::string_view marker, int highlight_bits) {
    popups->marker.set(marker, highlight_bits);
}

int STRLISTN(std::span<const std::string> texts) {
    return to_int(texts.size());
}

TextLengths STRLISTW(std::span<const std::string> texts, int count) {
    TextLengths lengths;
    // A count beyond the number of texts is cut down to it, as first() must not reach past the
    // end.
    for (const std::string& text : texts.first(std::min(to_size(count), texts.size()))) {
        lengths.longest = std::max(lengths.longest, to_int(text.size()));
        lengths.total += to_int(text.size());
    }
    return lengths;
}

} // namespace quastell
