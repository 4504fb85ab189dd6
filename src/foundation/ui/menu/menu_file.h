// The tree of menus that a program reads from its menu file. See docs/formats/menu.md.
#pragma once

#include "foundation/support/keyboard/key_codes.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell {

constexpr int root_menu = 0;

struct menu_item {
    int action = 0; ///< from 1 on, the menu that the item opens
    std::string text;
    std::optional<std::string> command;
    int line = 0; ///< in the menu file

    bool opens_menu() const { return action >= 1; }
};

struct menu_block {
    int id = 0;
    std::vector<menu_item> items;
};

/// What reading a menu file answers when it does not open or cannot be read to its end.
constexpr int menu_file_unusable = -1;

class MenuTree {
public:
    /// Adds the menus of a file, which is looked for along PATH, and reports each fault on the screen.
    /// Returns the number of faults, or `menu_file_unusable`.
    int menu_file_read(std::string_view file_name);

    /// Reports and counts a fault.
    void menu_error(int line, std::string_view text);

    /// Of two menus with one id, the later one counts.
    const menu_block* menu_find(int id) const;

    /// The title of a menu: the text of the item that opens it.
    std::string_view menu_item_label(int id) const;

private:
    class Lines;
    menu_block read_block(Lines& lines, int id, int count);
    std::optional<menu_item> read_item(std::string_view text, int line);

    std::vector<menu_block> blocks_; ///< in file order
    int errors_ = 0;
};

/// The first item whose text begins with the key, in either case.
std::optional<int> menu_item_by_letter(std::span<const menu_item> items, KBCODE key);

} // namespace quastell
