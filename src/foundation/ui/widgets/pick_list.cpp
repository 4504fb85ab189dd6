/*
 * Shows part of a list of unknown length in a window and moves a selection through it. Items are
 * fetched by index from a callback, which marks the end by returning nothing, so the list is never
 * counted. A PL holds the position between calls, while a short-lived ListRun makes the window
 * active, fills its rows and turns keys into moves or a result. The marker and the last key are
 * shared by the lists of a process. A list_rows of -1 means that the window must be filled before
 * choosing starts.
 */
#include "foundation/ui/widgets/pick_list.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "foundation/ui/widgets/list_rows.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr std::size_t longest_type_ahead = 30;
constexpr int never_shown = -1;

struct PickLists {
    RowMarker marker;
    KBCODE last_key = no_key;
};

platform::PerProcess<PickLists> lists;

void verify(const PL& list, int line = __builtin_LINE()) {
    ADTVER(list.type_word, ObjectType::pick_list, "pledt", line);
}

/// A list at work in its window.
class ListRun {
public:
    explicit ListRun(PL& list) : list_(list), canvas_(list.window) {}

    void show_afresh() {
        WNDTOP(list_.window);
        if (list_.title)
            VDSPROW(0, *list_.title);
        list_.list_rows = std::max(VIDNROWS() - title_rows(), 1);
        list_.typed_ahead.clear();
        // Brings a selection below the window into its last row: item 20 in a window of 10 rows
        // gives first_visible 11 and selected_row 9. A selection past the end of the list is left
        // for fill_from to pull back.
        if (list_.selected_row >= list_.list_rows && list_.item(selected())) {
            list_.first_visible = selected() - (list_.list_rows - 1);
            list_.selected_row = list_.list_rows - 1;
        }
        // If the list has become shorter than first_visible, it is shown from the start.
        fill_from(list_.item(list_.first_visible) ? list_.first_visible : 0);
    }

    bool has_items() const { return list_.items_shown > 0; }

    void highlight() const { lists->marker.draw_selected(title_rows() + list_.selected_row, selected_text()); }

    // The test is repeated for each key because a refill may find that the source has no items
    // left.
    Pick choose() {
        while (has_items()) {
            highlight();
            lists->last_key = KBNEC();
            if (const std::optional<DialogResult> result = take_key(lists->last_key))
                return {*result, selected()};
        }
        return {DialogResult::nothing_to_choose, selected()};
    }

private:
    int title_rows() const { return list_.title ? 1 : 0; }
    int selected() const { return list_.first_visible + list_.selected_row; }
    std::string selected_text() const { return list_.item(selected()).value_or(""); }

    // The source is asked no further once an item is missing, since row then runs ahead of
    // items_shown. The remaining rows are still drawn, empty, to wipe out what stood there. The
    // selection is pulled back to the last row filled, or to 0 if there is none.
    void fill_from(int first) {
        list_.first_visible = first;
        list_.items_shown = 0;
        for (int row = 0; row < list_.list_rows; ++row) {
            const std::optional<std::string> text = row == list_.items_shown ? list_.item(first + row) : std::nullopt;
            lists->marker.draw(title_rows() + row, text.value_or(""));
            if (text)
                ++list_.items_shown;
        }
        list_.selected_row = std::max(std::min(list_.selected_row, list_.items_shown - 1), 0);
    }

    // Redraws the old row without its mark; choose() marks the new one before it waits for the
    // next key.
    void select_row(int row) {
        lists->marker.draw(title_rows() + list_.selected_row, selected_text());
        list_.selected_row = row;
    }

    void jump_to(int item) {
        // Reset before filling, so that the item sought is the selected one, in the top row.
        list_.selected_row = 0;
        fill_from(item);
    }

    std::optional<DialogResult> take_key(KBCODE key) {
        switch (key) {
        case key_down:
        case key_space:
            step_down();
            break;
        case key_up:
            step_up();
            break;
        case key_page_down:
            // The last item shown becomes the first, so one row carries over: from 0 with 10 shown
            // the list goes on at 9. That item is known to exist, so the page cannot come up
            // empty.
            fill_from(list_.first_visible + list_.items_shown - 1);
            break;
        case key_page_up:
            page_up();
            break;
        case key_home:
            jump_to(0);
            break;
        case key_left:
        case key_right:
            break;
        case key_backspace:
            untype();
            break;
        default:
            if (!is_printable(key))
                return result_of_list_key(key);
            type(char_of(key));
        }
        return std::nullopt;
    }

    void step_down() {
        if (list_.selected_row + 1 < list_.items_shown)
            select_row(list_.selected_row + 1);
        else if (list_.item(selected() + 1))
            fill_from(list_.first_visible + 1);
        else
            SYBEEP();
    }

    void step_up() {
        if (list_.selected_row > 0)
            select_row(list_.selected_row - 1);
        else if (list_.first_visible > 0)
            fill_from(list_.first_visible - 1);
        else
            SYBEEP();
    }

    void page_up() {
        // Also keeps one row: from 15 with 10 rows the list goes to 6, and item 15 is in the last
        // row. On the first page the selection moves to the top row, and only from there does the
        // key beep.
        if (list_.first_visible > 0)
            fill_from(std::max(list_.first_visible - (list_.list_rows - 1), 0));
        else if (list_.selected_row > 0)
            select_row(0);
        else
            SYBEEP();
    }

    /// What was typed so far is taken from the selected item, so that typing goes on from wherever the user has moved;
    /// a character that leads nowhere is dropped alone.
    void type(char character) {
        const std::size_t typed = list_.typed_ahead.size();
        if (typed >= longest_type_ahead) {
            SYBEEP();
            return;
        }
        // With one character typed and "Stone" now selected, the prefix becomes "S", and typing t
        // looks for "St". The search runs forward from the first visible item, so items above the
        // window are not found.
        list_.typed_ahead = selected_text().substr(0, typed);
        if (jump_to_prefix(list_.typed_ahead + character, list_.first_visible))
            list_.typed_ahead += character;
        else
            SYBEEP();
    }

    void untype() {
        if (list_.typed_ahead.empty())
            return;
        list_.typed_ahead.pop_back();
        // Searches from the start of the list, because a shorter prefix may fit an earlier item.
        // An empty prefix fits item 0.
        jump_to_prefix(list_.typed_ahead, 0);
    }

    bool jump_to_prefix(std::string_view prefix, int from) {
        for (int index = from; const std::optional<std::string> text = list_.item(index); ++index) {
            if (starts_with_ignoring_case(*text, prefix)) {
                jump_to(index);
                return true;
            }
        }
        return false;
    }

    PL& list_;
    ListCanvas canvas_;
};

} // namespace

ItemSource items_of(std::span<const std::string> texts) {
    // The function holds only the span, not the texts, so they must outlive each list that uses
    // it.
    return [texts](int index) -> std::optional<std::string> {
        if (index < 0 || to_size(index) >= texts.size())
            return std::nullopt;
        return texts[to_size(index)];
    };
}

PL PLIST(WND* window, ItemSource item, std::optional<std::string> title) {
    return {.window = window, .title = std::move(title), .item = std::move(item)};
}

WND* PLRLS(PL& list) {
    verify(list);
    // Puts a default PL in place of the list, which drops its title and item source. The stamp has
    // to come afterwards, since the new value brings a fresh type word.
    WND* const window = std::exchange(list, {}).window;
    list.type_word.stamp_released();
    return window;
}

// A negative first_visible puts the selected item in the top row, and one beyond the selection is
// lowered to it, so selected_row is never negative. The upper bound leaves room for adding to the
// index without overflow.
void PLSETPOS(PL& list, int first_visible, int selected) {
    verify(list);
    selected = std::clamp(selected, 0, INT32_MAX / 2);
    list.first_visible = first_visible < 0 ? selected : std::min(first_visible, selected);
    list.selected_row = selected - list.first_visible;
    list.list_rows = never_shown;
}

int PLGETPOS(const PL& list) {
    verify(list);
    return list.first_visible + list.selected_row;
}

bool PLDRAW(PL& list) {
    verify(list);
    ListRun run(list);
    run.show_afresh();
    if (run.has_items())
        run.highlight();
    return run.has_items();
}

Pick PLEDIT(PL& list) {
    verify(list);
    list.list_rows = never_shown;
    return PLEDITCONT(list);
}

// Fills the window only if the list has not been shown since it was made or last positioned. After
// PLDRAW it therefore goes straight on with the rows on the screen.
Pick PLEDITCONT(PL& list) {
    verify(list);
    ListRun run(list);
    if (list.list_rows == never_shown)
        run.show_afresh();
    return run.choose();
}

KBCODE PLLASTKEY() {
    return lists->last_key;
}

void PLSETMARK(std::string_view marker, int highlight_bits) {
    lists->marker.set(marker, highlight_bits);
}

const std::string& PLGETMARK() {
    return lists->marker.text;
}

const ItemSource& PLITEMFN(const PL& list) {
    verify(list);
    return list.item;
}

} // namespace quastell
