// Keys straight from the BIOS and from standard input, below the replaceable stages of keyboard.h.
#pragma once

#include "foundation/support/keyboard/key_codes.h"

#include <cstdint>
#include <optional>

namespace quastell {

enum class KeyboardFunction { read = 0, peek = 1, shift_flags = 2 };

/// The BIOS keyboard service. A key word has the scan code in its high byte and the character in its low byte.
/// Only a peek can give nothing.
std::optional<std::uint16_t> KBGATE(KeyboardFunction function);

/// The key code of a BIOS key word; no_key for a key that has none.
KBCODE _KBXLATE(std::uint16_t bios_word);

/// While this is on, Esc gives key_redefined_escape. Returns the previous setting.
bool KBREDEFESC(bool redefined);

/// Takes the key that was put back, or else waits for one of the BIOS. No background task runs.
KBCODE KBBIOSNEC();

/// The key that KBBIOSNEC would give without waiting.
std::optional<KBCODE> KBBIOSPEEK();
bool KBBIOSHIT();

/// Takes a key if one waits.
std::optional<KBCODE> KBDIRECT();

/// Takes a key if one waits, and tells whether it was Esc.
bool KBHITESC();

/// Drops the keys that wait.
void KBFLUSH();

/// Puts one key back, in place of any that was put back before.
void KBUNGET(KBCODE key);
void UNGET_KEY(KBCODE key);

/// Whether a key that was put back is still to be read.
bool has_unget_key();

/// One byte of standard input, without echo.
int KBDOSCHR();

/// One key of standard input, where a NUL and a scan code stand for an extended key.
KBCODE KBDOSKEY();

/// Whether standard input has a byte waiting.
bool KBDOSHIT();

/// Runs the background tasks until standard input has a key, and takes it.
KBCODE KBDOSNEC();

/// Bits of KBINSSTATE.
enum ShiftState : int {
    shift_right = 0x01,
    shift_left = 0x02,
    shift_ctrl = 0x04,
    shift_alt = 0x08,
    shift_scroll_lock = 0x10,
    shift_num_lock = 0x20,
    shift_caps_lock = 0x40,
    shift_insert = 0x80,
};

/// The ShiftState bits. shift_insert is the library's own: off at first, set by KBSETINS, toggled by the Ins key.
int KBINSSTATE();
void KBSETINS(bool on);

} // namespace quastell
