/*
 * Finds the handler for a command word by binary search and runs it between two optional hooks.
 */
#include "foundation/ui/menu/actions.h"

#include <algorithm>

namespace quastell {

const ActionHandler* action_find(std::string_view word, std::span<const action_entry> table) {
    // In a table not sorted by word the search can miss an entry that is there.
    const auto row = std::lower_bound(table.begin(), table.end(), word,
                                      [](const action_entry& entry, std::string_view key) { return entry.word < key; });
    return row != table.end() && row->word == word ? &row->handler : nullptr;
}

MenuResult action_call(const ActionHook& pre_hook, const ActionHandler& handler, const ActionHook& post_hook) {
    if (pre_hook)
        pre_hook();
    const MenuResult result = handler();
    if (post_hook)
        post_hook();
    return result;
}

} // namespace quastell
