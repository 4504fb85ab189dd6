/*
 * Runs a tree of menus, one nested menu_show call for each open level, with path_ holding their
 * ids. Each level loops in run_level: choose gets an item, from typed-ahead keys or from the box,
 * and act_on calls its handler and then opens a submenu, closes the level or lets the loop go on.
 * Menus must be loaded before menu_run, which returns at once without a root menu. Closing one
 * level returns to the level above; closing all unwinds to the root, which is then shown again.
 */
#include "foundation/ui/menu/menus.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/format.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/message_line.h"
#include "foundation/ui/startup/palette.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr std::size_t longest_title = 79;
constexpr std::size_t longest_queued_command = 80;

std::string command_of(const menu_block& menu, int item) {
    return to_size(item) < menu.items.size() ? menu.items[to_size(item)].command.value_or("") : "";
}

} // namespace

int Menus::read(std::string_view file_name) {
    const int faults = tree_.menu_file_read(file_name);
    // A root menu from an earlier file will do, since the tree keeps what it has read.
    if (faults != 0 || tree_.menu_find(root_menu) != nullptr)
        return faults;
    VDSPSTR("\n\rError in menu, there is no MENU %d", root_menu);
    return 1;
}

int Menus::menu_load(std::string_view file_name, std::vector<action_entry> table, ActionHook pre_hook,
                     ActionHook post_hook) {
    if (const int faults = read(file_name); faults != 0)
        return faults;
    table_ = std::move(table);
    // action_find searches by halves and depends on this order.
    std::sort(table_.begin(), table_.end(), [](const auto& a, const auto& b) { return a.word < b.word; });
    pre_action_ = std::move(pre_hook);
    post_action_ = std::move(post_hook);
    // The hook holds this object's address, so the object must stay in place while the hook is
    // set.
    menu_set_action_hook(
        [this](int, std::string_view command, MenuPath, LeaveHook& leave) { return action_hook(command, leave); });
    return 0;
}

void Menus::menu_set_action_hook(MenuActionHook hook) {
    action_hook_ = std::move(hook);
}

void Menus::menu_set_post_hook(ActionHook hook) {
    post_hook_ = std::move(hook);
}

int Menus::menu_set_timeout(int hundredths) {
    return std::exchange(type_ahead_wait_, hundredths);
}

void Menus::menu_run() {
    typing_ahead_ = false;
    // Only Escape in the root menu, or a missing root menu, gives done; the other results show the
    // root again.
    while (menu_show(root_menu) != MenuResult::done) {
    }
}

MenuResult Menus::menu_show(int id, const LeaveHook& leave) {
    const menu_block* const found = tree_.menu_find(id);
    if (found == nullptr)
        return MenuResult::done;
    const menu_block menu = *found; // A handler may read further menus into the tree.
    path_.push_back(id);
    menu_box box = menu_box_new(menu_position, menu_style, list_style);
    menu_box_title(box, path_title());

    int current = 0;
    MenuResult result = run_level(menu, box, current);
    // The hook runs while this menu is still on the path. A refusal opens the level again at the
    // same item.
    while (leave && leave(command_of(menu, current), path_) == MenuLeave::refuse)
        result = run_level(menu, box, current);
    path_.pop_back();
    return result;
}

std::string Menus::path_title() const {
    std::string title;
    for (const int id : path_)
        title.append(tree_.menu_item_label(id)) += '\n';
    return title.substr(0, longest_title);
}

MenuResult Menus::run_level(const menu_block& menu, menu_box& box, int& current) {
    for (;;) {
        const DialogResult choice = choose(menu, box, current);
        if (choice == DialogResult::escape)
            return MenuResult::done;
        if (choice == DialogResult::close_all)
            return MenuResult::close_all;
        if (choice != DialogResult::enter || menu.items.empty())
            SYBEEP();
        else if (const std::optional<MenuResult> end = act_on(menu.items[to_size(current)]))
            return *end;
    }
}

DialogResult Menus::choose(const menu_block& menu, menu_box& box, int& current) {
    // A match here skips the box: typing F and O quickly goes through File to Open without drawing
    // File's menu.
    if (typing_ahead_ && choose_by_typing_ahead(menu, current))
        return DialogResult::enter;
    MenuCursor cursor{.item = current};
    const DialogResult result = menu_box_run(box, cursor, menu.items);
    current = cursor.item;
    typing_ahead_ = cursor.typing_ahead;
    return result;
}

bool Menus::choose_by_typing_ahead(const menu_block& menu, int& current) {
    typing_ahead_ = false;
    if (queued_command_) {
        // The command is read from queued_command_ itself, so the slot is emptied only after the
        // run. A handler that tries to queue another meanwhile is refused.
        action_run(*queued_command_);
        queued_command_.reset();
        return false;
    }
    const std::optional<KBCODE> key = KBNECTMO(type_ahead_wait_);
    const std::optional<int> item = key ? menu_item_by_letter(menu.items, *key) : std::nullopt;
    // A key that fits no item goes back, for the box to read.
    if (key && !item)
        KBUNGET(*key);
    current = item.value_or(0);
    typing_ahead_ = item.has_value();
    return typing_ahead_;
}

std::optional<MenuResult> Menus::act_on(const menu_item& item) {
    LeaveHook leave;
    const MenuResult result = menu_call_action(item, leave);
    if (item.opens_menu())
        return result == MenuResult::done ? std::nullopt : open_submenu(item, leave);
    switch (result) {
    case MenuResult::close_all:
        return MenuResult::close_all;
    case MenuResult::close_level:
    case MenuResult::done:
        return MenuResult::close_level;
    case MenuResult::stay:
        // Otherwise the level would first wait for another initial instead of showing its box at
        // once.
        typing_ahead_ = false;
    }
    return std::nullopt;
}

std::optional<MenuResult> Menus::open_submenu(const menu_item& item, const LeaveHook& leave) {
    if (to_int(path_.size()) >= menu_depth_limit) {
        show_text(STRFMT("Error in menu, line %d, Menus nested more than %d deep", item.line, menu_depth_limit));
        SYBEEP();
        typing_ahead_ = false;
        if (leave)
            leave("", path_); // What the item's handler has set up must still be undone.
        return std::nullopt;
    }
    // Any other result closes just the submenu: close_level in level 3 brings back level 2.
    if (menu_show(item.action, leave) == MenuResult::close_all)
        return MenuResult::close_all;
    return std::nullopt;
}

MenuResult Menus::menu_call_action(const menu_item& item, LeaveHook& leave) {
    // Without an action hook no item opens its submenu, and choosing a plain item closes the
    // level. An item without a command skips both hooks, and stay lets its submenu open.
    if (!action_hook_)
        return MenuResult::done;
    if (!item.command)
        return MenuResult::stay;
    const MenuResult result = action_hook_(item.action, *item.command, path_, leave);
    if (post_hook_)
        post_hook_();
    return result;
}

MenuResult Menus::action_hook(std::string_view command, LeaveHook& leave) {
    // A handler may run a menu of its own, whose handlers use the same slot. So the outer
    // handler's hook is set aside, the slot is emptied for this handler, and the outer hook is put
    // back afterwards.
    LeaveHook of_outer_handler = std::exchange(handlers_leave_hook_, {});
    const MenuResult result = action_run(command);
    leave = std::exchange(handlers_leave_hook_, std::move(of_outer_handler));
    return result;
}

MenuResult Menus::action_run(std::string_view command) {
    const ActionHandler* const handler = action_find(command, table_);
    return handler != nullptr ? action_call(pre_action_, *handler, post_action_) : MenuResult::stay;
}

void Menus::action_set_result(LeaveHook leave) {
    handlers_leave_hook_ = std::move(leave);
}

void Menus::when_menu_closes(std::function<void()> tidy_up) {
    // Uses the same slot as action_set_result, so the later call of the two counts.
    action_set_result([tidy_up = std::move(tidy_up)](std::string_view, MenuPath) {
        tidy_up();
        return MenuLeave::allow;
    });
}

bool Menus::menu_queue_command(std::string_view command) {
    if (queued_command_)
        return false;
    queued_command_ = command.substr(0, longest_queued_command);
    return true;
}

} // namespace quastell
