#include "foundation/support/keyboard/key_translation.h"

#include "foundation/support/core/integers.h"

#include <string_view>

namespace quastell {
namespace {

struct NamedKey {
    std::uint16_t bios_word;
    KBCODE key;
};

constexpr NamedKey named_keys[] = {
    {0x372A, key_keypad_star}, {0x4A2D, key_keypad_minus},
    {0x4E2B, key_keypad_plus}, {0x0000, key_nul},
    {0x4F00, key_end},         {0x5000, key_down},
    {0x5100, key_page_down},   {0x4B00, key_left},
    {0x4D00, key_right},       {0x4700, key_home},
    {0x4800, key_up},          {0x4900, key_page_up},
    {0x7500, key_ctrl_end},    {0x7600, key_ctrl_page_down},
    {0x7300, key_ctrl_left},   {0x7400, key_ctrl_right},
    {0x7700, key_ctrl_home},   {0x8400, key_ctrl_page_up},
    {0x0F00, key_shift_tab},   {0x5200, key_insert},
    {0x5300, key_delete},      {0x7200, key_ctrl_print_screen},
};

/// Keys whose scan codes and key codes both follow each other.
struct FunctionKeyRow {
    int first_scan;
    int last_scan;
    KBCODE first_key;
};

constexpr FunctionKeyRow function_key_rows[] = {{0x3B, 0x44, key_f(1)}, {0x54, 0x71, key_shift_f(1)}};

/// The key caps from a scan code on.
struct AltKeyRow {
    int first_scan;
    std::string_view caps;
};

constexpr AltKeyRow alt_key_rows[] = {{0x10, "QWERTYUIOP    ASDFGHJKL     ZXCVBNM"}, {0x78, "1234567890-="}};

KBCODE extended_key(int scan) {
    for (const auto& [first_scan, last_scan, first_key] : function_key_rows)
        if (scan >= first_scan && scan <= last_scan)
            return first_key + scan - first_scan;
    for (const auto& [first_scan, caps] : alt_key_rows)
        if (scan >= first_scan && scan < first_scan + to_int(caps.size()))
            return key_alt(caps[scan - first_scan]);
    return no_key;
}

} // namespace

KBCODE key_of_bios_word(std::uint16_t bios_word) {
    for (const NamedKey& named : named_keys)
        if (named.bios_word == bios_word)
            return named.key;
    const int character = low_byte(bios_word);
    return character != 0 ? character : extended_key(high_byte(bios_word));
}

} // namespace quastell
