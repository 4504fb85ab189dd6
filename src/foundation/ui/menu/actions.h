// A program's action table, which binds the command words of its menu file to its handlers.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace quastell {

/// What a handler wants of the menu. For an item that opens a menu, `done` keeps that menu shut and anything else
/// opens it.
enum class MenuResult {
    close_all = -2,
    close_level = -1,
    done = 0, ///< closes the level too
    stay = 1,
};

using ActionHandler = std::function<MenuResult()>;

/// Runs before or after a handler.
using ActionHook = std::function<void()>;

struct action_entry {
    std::string_view word; ///< must outlive the table
    ActionHandler handler;
};

/// The handler of a word in a table sorted by word, or null. Case matters.
const ActionHandler* action_find(std::string_view word, std::span<const action_entry> table);

/// Runs a handler between two hooks, either of which may be empty.
MenuResult action_call(const ActionHook& pre_hook, const ActionHandler& handler, const ActionHook& post_hook);

} // namespace quastell
