#include "foundation/support/keyboard/bios_keys.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/background_tasks.h"
#include "foundation/support/keyboard/key_translation.h"
#include "foundation/support/system/dos_functions.h"
#include "foundation/support/system/dos_gate.h"
#include "platform/process.h"

#include <utility>

namespace quastell {
namespace {

struct InsertState {
    bool on = false;
    bool bios_bit_seen = false;
};

struct KeyboardState {
    KBCODE unget_key = no_key;
    bool escape_redefined = false;
    std::optional<InsertState> insert;
};

platform::PerProcess<KeyboardState> keyboard;

int bios_shift_flags() {
    return low_byte(KBGATE(KeyboardFunction::shift_flags).value_or(0));
}

/// Gives AL.
std::uint8_t ask_dos(DosFunction function) {
    REGSET registers = dos_request(function);
    DOSGATE(registers);
    return low_byte(registers.ax);
}

} // namespace

std::optional<std::uint16_t> KBGATE(KeyboardFunction function) {
    REGSET registers = service_request(static_cast<int>(function));
    const platform::Flags flags = platform::interrupt(platform::keyboard_interrupt, registers);
    if (function == KeyboardFunction::peek && flags.zero)
        return std::nullopt;
    return registers.ax;
}

KBCODE _KBXLATE(std::uint16_t bios_word) {
    const KBCODE key = key_of_bios_word(bios_word);
    return key == key_escape && keyboard->escape_redefined ? key_redefined_escape : key;
}

bool KBREDEFESC(bool redefined) {
    return std::exchange(keyboard->escape_redefined, redefined);
}

KBCODE KBBIOSNEC() {
    if (has_unget_key())
        return std::exchange(keyboard->unget_key, no_key);
    return _KBXLATE(KBGATE(KeyboardFunction::read).value_or(0));
}

std::optional<KBCODE> KBBIOSPEEK() {
    if (has_unget_key())
        return keyboard->unget_key;
    if (const std::optional<std::uint16_t> word = KBGATE(KeyboardFunction::peek))
        return _KBXLATE(*word);
    return std::nullopt;
}

bool KBBIOSHIT() {
    return KBBIOSPEEK().has_value();
}

std::optional<KBCODE> KBDIRECT() {
    if (!KBBIOSHIT())
        return std::nullopt;
    return KBBIOSNEC();
}

bool KBHITESC() {
    return KBDIRECT() == key_escape;
}

void KBFLUSH() {
    while (KBBIOSHIT())
        KBBIOSNEC();
}

void KBUNGET(KBCODE key) {
    keyboard->unget_key = key;
}

void UNGET_KEY(KBCODE key) {
    KBUNGET(key);
}

bool has_unget_key() {
    return keyboard->unget_key != no_key;
}

int KBDOSCHR() {
    return ask_dos(DosFunction::read_character);
}

KBCODE KBDOSKEY() {
    const int character = KBDOSCHR();
    const int scan = character == 0 ? KBDOSCHR() : 0;
    return _KBXLATE(make_word(scan, character));
}

bool KBDOSHIT() {
    return ask_dos(DosFunction::input_status) != 0;
}

KBCODE KBDOSNEC() {
    _KBBGD([] { return KBDOSHIT(); });
    return KBDOSKEY();
}

int KBINSSTATE() {
    if (!keyboard->insert)
        KBSETINS(false);
    InsertState& insert = *keyboard->insert;
    const int flags = bios_shift_flags();
    const bool bios_bit = (flags & shift_insert) != 0;
    if (std::exchange(insert.bios_bit_seen, bios_bit) != bios_bit)
        insert.on = !insert.on;
    return (flags & ~shift_insert) | (insert.on ? shift_insert : 0);
}

void KBSETINS(bool on) {
    keyboard->insert = InsertState{.on = on, .bios_bit_seen = (bios_shift_flags() & shift_insert) != 0};
}

} // namespace quastell
