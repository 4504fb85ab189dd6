// One level of a menu on the screen: its title lines, its items, and the keys that choose among them.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/video/bios_video.h"
#include "foundation/ui/dialog_result.h"
#include "foundation/ui/menu/menu_file.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quastell {

struct menu_box {
    TypeWord type_word{ObjectType::menu};
    ScreenPosition position;
    int window_style = 0;
    int border_style = 0;
    std::string title;
    KBCODE last_key = no_key;
};

/// Where the user stands in a menu.
struct MenuCursor {
    int item = 0;
    bool typing_ahead = false; ///< the last key was a letter or '.', so more initials may follow
};

menu_box menu_box_new(ScreenPosition position, int window_style, int border_style);
void menu_box_free(menu_box& box);

/// CR or LF separate the lines of the title.
void menu_box_title(menu_box& box, std::string_view title);

/// Shows the box until a key ends it.
DialogResult menu_box_run(menu_box& box, MenuCursor& cursor, std::span<const menu_item> items);

/// What a key does among the items shown; nothing when the menu goes on.
std::optional<DialogResult> menu_box_key(KBCODE key, MenuCursor& cursor, std::span<const menu_item> shown);

} // namespace quastell
