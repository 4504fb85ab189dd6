// What pick lists, pop-ups and menus have in common.
#pragma once

#include "foundation/support/keyboard/key_codes.h"
#include "foundation/ui/dialog_result.h"
#include "foundation/ui/window/display_scopes.h"
#include "foundation/ui/window/window.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell {

/// How the rows of one kind of list show which is selected.
struct RowMarker {
    std::string text;
    int highlight_bits = 0;

    void set(std::string_view marker, int bits);
    void draw(int row, std::string_view item) const;
    void draw_selected(int row, std::string_view item) const;
};

/// Whether a text begins with the key's character, in either case.
bool has_initial(std::string_view text, KBCODE key);

/// The item that a cursor key or the blank leads to in a list that is shown whole; nothing for any other key.
std::optional<int> item_after_move(KBCODE key, int item, int count);

/// What a key does that neither moves nor selects: Enter, Esc, and control, function and Alt keys end the list,
/// and the rest beep.
std::optional<DialogResult> result_of_list_key(KBCODE key);

/// Makes a window ready for rows of outside text for as long as it lives: active, literal, without a cursor.
class ListCanvas {
public:
    explicit ListCanvas(WND* window) : active_(window) {}

private:
    ActiveWindow active_;
    ScopedStyleBits bits_{style_literal};
    ScopedCursor cursor_{CursorType::hidden};
};

/// The bordered window of a pop-up, active for as long as it lives.
class PopupWindow {
public:
    PopupWindow(ScreenArea area, int style, int border_style);

    WND& window() const { return *window_; }

    /// Brings the window to the front once its rows are written. If it is too tall for the screen it scrolls.
    void show();

    /// Where the window has come to lie.
    ScreenPosition position();

private:
    Window window_;
    ListCanvas canvas_{window_.get()};
};

} // namespace quastell
