// A list of any length in a window of the caller's. The user chooses with the cursor keys or by typing how an item
// begins.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/keyboard/key_codes.h"
#include "foundation/ui/dialog_result.h"
#include "foundation/ui/window/window.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quastell {

/// The text of an item, or nothing past the last one.
using ItemSource = std::function<std::optional<std::string>(int index)>;

/// The items of a list that the caller keeps alive.
ItemSource items_of(std::span<const std::string> texts);

struct PL {
    TypeWord type_word{ObjectType::pick_list};
    WND* window = nullptr;
    std::optional<std::string> title;
    ItemSource item;
    int first_visible = 0;
    int selected_row = 0;
    int list_rows = -1; ///< -1 until the list is shown
    int items_shown = 0;
    std::string typed_ahead;
};

/// How a list ended, and the item that was selected then, whatever the result.
struct Pick {
    DialogResult result = DialogResult::nothing_to_choose;
    int index = 0;

    bool operator==(const Pick&) const = default;
};

/// A title takes the first row of the window.
PL PLIST(WND* window, ItemSource item, std::optional<std::string> title = {});

/// Returns the window, which stays the caller's.
WND* PLRLS(PL& list);

/// A selection below the window's last row scrolls into view when the list is shown.
void PLSETPOS(PL& list, int first_visible, int selected);
int PLGETPOS(const PL& list);

/// Shows the list without waiting for a key. False when it has no item.
bool PLDRAW(PL& list);

/// Brings the window to the front, fills it and lets the user choose. The window stays on the screen.
Pick PLEDIT(PL& list);

/// Goes on choosing in the list as it stands on the screen.
Pick PLEDITCONT(PL& list);

/// The key that ended the last run.
KBCODE PLLASTKEY();

/// Marks the selected row of every list with a text (10 characters at most) and style bits in place of reverse video.
void PLSETMARK(std::string_view marker, int highlight_bits);
const std::string& PLGETMARK();

const ItemSource& PLITEMFN(const PL& list);

} // namespace quastell
