// The menus of a program at work: one box per level, titled with the way that led there, and a handler behind each
// command word.
//
//     if (menus.menu_load("nemet.mnu", {{"QUIT", [&] { return quit(); }}, ...}) != 0) ...
//     for (;;) menus.menu_run();
#pragma once

#include "foundation/ui/menu/actions.h"
#include "foundation/ui/menu/menu_box.h"
#include "foundation/ui/menu/menu_file.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quastell {

/// The ids of the menus from the root to the open one.
using MenuPath = std::span<const int>;

/// No more menus than this are open at a time.
constexpr int menu_depth_limit = 29;

enum class MenuLeave { refuse = -1, allow = 0 };

/// Runs when a menu is about to close, with the command word of its current item.
using LeaveHook = std::function<MenuLeave(std::string_view command, MenuPath path)>;

/// Receives every chosen item that has a command. It may store the leave hook of the menu that the item opens.
using MenuActionHook = std::function<MenuResult(int action, std::string_view command, MenuPath path, LeaveHook& leave)>;

class Menus {
public:
    Menus() = default;
    Menus(const Menus&) = delete;
    Menus& operator=(const Menus&) = delete;

    /// Reads a menu file. Returns 0 when it is fit to run, else the number of faults or `menu_file_unusable`.
    /// A file without a root menu is faulty.
    int read(std::string_view file_name);

    /// `read`, and when that answers 0, binds the table (in any order) and the hooks that surround each handler.
    int menu_load(std::string_view file_name, std::vector<action_entry> table, ActionHook pre_hook = {},
                  ActionHook post_hook = {});

    const MenuTree& tree() const { return tree_; }

    /// Replaces the dispatch through the action table.
    void menu_set_action_hook(MenuActionHook hook);

    /// Runs after every call of the action hook.
    void menu_set_post_hook(ActionHook hook);

    /// How long a level waits for the next initial before it is drawn. Returns the previous time.
    int menu_set_timeout(int hundredths);

    /// Shows the root menu until the user leaves it with Esc.
    void menu_run();

    /// Shows one menu until it closes. Returns `done` after Esc, else what closed it.
    MenuResult menu_show(int id, const LeaveHook& leave = {});

    /// Hands an item to the action hook. An item without a command answers `stay`.
    MenuResult menu_call_action(const menu_item& item, LeaveHook& leave);

    /// The action hook that `menu_load` installs. A word that the table lacks runs nothing and answers `stay`.
    MenuResult action_hook(std::string_view command, LeaveHook& leave);

    /// Runs the handler of a word as if its item had been chosen.
    MenuResult action_run(std::string_view command);

    /// For the handler of an item that opens a menu: sets what runs when that menu closes.
    void action_set_result(LeaveHook leave);

    /// The same for something that just tidies up and never refuses.
    void when_menu_closes(std::function<void()> tidy_up);

    /// Has a command run the next time a level waits for an initial. False when one is queued already.
    bool menu_queue_command(std::string_view command);

private:
    MenuResult run_level(const menu_block& menu, menu_box& box, int& current);
    DialogResult choose(const menu_block& menu, menu_box& box, int& current);
    bool choose_by_typing_ahead(const menu_block& menu, int& current);
    std::optional<MenuResult> act_on(const menu_item& item);
    std::optional<MenuResult> open_submenu(const menu_item& item, const LeaveHook& leave);
    std::string path_title() const;

    MenuTree tree_;
    std::vector<action_entry> table_;
    ActionHook pre_action_;
    ActionHook post_action_;
    MenuActionHook action_hook_;
    ActionHook post_hook_;
    LeaveHook handlers_leave_hook_;
    std::vector<int> path_;
    bool typing_ahead_ = false;
    int type_ahead_wait_ = 100;
    std::optional<std::string> queued_command_;
};

} // namespace quastell
