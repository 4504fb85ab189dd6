// Keys that do the same wherever the program waits. While the table is installed, function keys and Alt keys without
// a handler are swallowed.
#pragma once

#include "foundation/support/keyboard/key_codes.h"

#include <functional>

namespace quastell {

/// Gives the key to deliver in place of the one pressed; no_key swallows it.
using HotKeyHandler = std::function<KBCODE(KBCODE)>;

/// Sees a key and has no say in what becomes of it.
using KeyObserver = std::function<void(KBCODE)>;

/// Makes an empty table the keyboard's preprocessor. The monitor, if any, sees every key.
void hotkey_install(KeyObserver monitor = {});

/// Gives the keyboard its previous preprocessor back.
void hotkey_remove();

void hotkey_clear();

/// Binds a key and returns its previous handler. A printable character cannot be bound, and the four arrows reach
/// their handlers only while Scroll Lock is on.
HotKeyHandler hotkey_set(KBCODE key, HotKeyHandler handler);
HotKeyHandler hotkey_unset(KBCODE key);

/// Takes every Alt key, in place of their handlers.
void hotkey_set_alt_all(KeyObserver handler);

/// Keep one copy of the table, and bring it back.
void hotkey_save();
void hotkey_restore();

KBCODE hotkey_filter(KBCODE key);
KBCODE hotkey_dispatch(KBCODE key);

} // namespace quastell
