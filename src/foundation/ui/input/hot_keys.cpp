/*
 * Decides what a key does before the rest of the program sees it. The installed filter shows the
 * key to the monitor, passes printable characters to the preprocessor that was there before, and
 * dispatches the others to the Alt catch-all or a bound handler. All of it works on one table per
 * process, which exists from the first install on and outlives a removal. Binding a key before
 * that install has no effect.
 */
#include "foundation/ui/input/hot_keys.h"

#include "foundation/support/keyboard/keyboard.h"
#include "platform/process.h"

#include <map>
#include <optional>
#include <utility>

namespace quastell {
namespace {

struct Table {
    std::map<KBCODE, HotKeyHandler> handlers;
    KeyFilter previous_preprocessor;
    KeyObserver monitor;
    KeyObserver alt_catch_all;
};

struct HotKeys {
    std::optional<Table> table;
    std::optional<Table> saved;
    bool installed = false;
};

platform::PerProcess<HotKeys> hot_keys;

bool can_be_bound(KBCODE key) {
    return key >= 0 && key_group(key) <= KeyGroup::alt && !is_printable(key);
}

bool is_arrow(KBCODE key) {
    return key == key_up || key == key_down || key == key_left || key == key_right;
}

/// A copy, because a handler may rebind its own key.
HotKeyHandler handler_of(const Table& table, KBCODE key) {
    const auto bound = table.handlers.find(key);
    return bound != table.handlers.end() ? bound->second : HotKeyHandler();
}

} // namespace

void hotkey_install(KeyObserver monitor) {
    Table& table = hot_keys->table ? *hot_keys->table : hot_keys->table.emplace();
    table.handlers.clear();
    table.monitor = std::move(monitor);
    // A second install must not register the filter again, or the filter would be kept as its own
    // predecessor and call itself for a printable key.
    if (!std::exchange(hot_keys->installed, true))
        table.previous_preprocessor = KBPREPRC(hotkey_filter);
}

void hotkey_remove() {
    if (std::exchange(hot_keys->installed, false))
        KBPREPRC(hot_keys->table->previous_preprocessor);
}

void hotkey_clear() {
    if (hot_keys->table)
        hot_keys->table->handlers.clear();
}

HotKeyHandler hotkey_set(KBCODE key, HotKeyHandler handler) {
    if (!hot_keys->table || !can_be_bound(key))
        return {};
    // Unsetting leaves an empty handler in the map, which the dispatcher treats like a key that
    // was never bound.
    return std::exchange(hot_keys->table->handlers[key], std::move(handler));
}

HotKeyHandler hotkey_unset(KBCODE key) {
    return hotkey_set(key, {});
}

void hotkey_set_alt_all(KeyObserver handler) {
    if (hot_keys->table)
        hot_keys->table->alt_catch_all = std::move(handler);
}

void hotkey_save() {
    hot_keys->saved = hot_keys->table;
}

void hotkey_restore() {
    if (hot_keys->saved)
        hot_keys->table = hot_keys->saved;
}

KBCODE hotkey_filter(KBCODE key) {
    if (!hot_keys->table)
        return key;
    // A copy, so that the monitor can install another one while it runs.
    if (const KeyObserver monitor = hot_keys->table->monitor)
        monitor(key);
    if (!is_printable(key))
        return hotkey_dispatch(key);
    const KeyFilter previous = hot_keys->table->previous_preprocessor;
    return previous ? previous(key) : key;
}

KBCODE hotkey_dispatch(KBCODE key) {
    if (!hot_keys->table || (is_arrow(key) && (KBINSSTATE() & shift_scroll_lock) == 0))
        return key;
    const KeyGroup group = key_group(key);
    // The catch-all comes before the lookup, so a handler bound to an Alt key stays in the table
    // but is not called.
    if (const KeyObserver catch_all = hot_keys->table->alt_catch_all; catch_all && group == KeyGroup::alt) {
        catch_all(key);
        return no_key;
    }
    if (const HotKeyHandler handler = handler_of(*hot_keys->table, key))
        return handler(key);
    return group == KeyGroup::function || group == KeyGroup::alt ? no_key : key;
}

} // namespace quastell
