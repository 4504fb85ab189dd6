// KBCODE, the one vocabulary of keys that menus, fields, lists, dialogs and hot keys speak.
#pragma once

namespace quastell {

/// A character key is its character code, 1 to 255. The other keys lie above.
using KBCODE = int;

constexpr KBCODE no_key = 0;

constexpr KBCODE key_backspace = 8;
constexpr KBCODE key_tab = 9;
constexpr KBCODE key_line_feed = 10;
constexpr KBCODE key_enter = 13;
constexpr KBCODE key_escape = 27;
constexpr KBCODE key_space = 32;

// A cursor key is 256 plus the digit of its place on the numeric keypad. Ctrl adds 10.
constexpr KBCODE key_end = 257;
constexpr KBCODE key_down = 258;
constexpr KBCODE key_page_down = 259;
constexpr KBCODE key_left = 260;
constexpr KBCODE key_right = 262;
constexpr KBCODE key_home = 263;
constexpr KBCODE key_up = 264;
constexpr KBCODE key_page_up = 265;
constexpr KBCODE key_ctrl_end = 267;
constexpr KBCODE key_ctrl_page_down = 269;
constexpr KBCODE key_ctrl_left = 270;
constexpr KBCODE key_ctrl_right = 272;
constexpr KBCODE key_ctrl_home = 273;
constexpr KBCODE key_ctrl_page_up = 275;
constexpr KBCODE key_shift_tab = 276;

/// What Esc gives while KBREDEFESC is on.
constexpr KBCODE key_redefined_escape = 512;

/// F1 to F10, by number.
constexpr KBCODE key_f(int number) {
    return 512 + number;
}
constexpr KBCODE key_shift_f(int number) {
    return key_f(number) + 10;
}

constexpr KBCODE key_insert = 769;
constexpr KBCODE key_delete = 770;
constexpr KBCODE key_ctrl_print_screen = 771;
constexpr KBCODE key_keypad_star = 772;
constexpr KBCODE key_keypad_minus = 773;
constexpr KBCODE key_keypad_plus = 774;
constexpr KBCODE key_nul = 775;

/// Ctrl with an upper-case letter.
constexpr KBCODE key_ctrl(char letter) {
    return letter - '@';
}

/// Alt with an upper-case letter, a digit, '-' or '='.
constexpr KBCODE key_alt(char character) {
    return 1024 + character;
}

/// The high byte of a key code.
enum class KeyGroup { character = 0, cursor = 1, function = 2, special = 3, alt = 4 };

constexpr KeyGroup key_group(KBCODE key) {
    return static_cast<KeyGroup>(key >> 8);
}

/// Whether the key types a character that can be shown.
constexpr bool is_printable(KBCODE key) {
    return key_group(key) == KeyGroup::character && key >= key_space;
}

} // namespace quastell
