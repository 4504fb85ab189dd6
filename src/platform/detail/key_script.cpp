/*
 * Builds BIOS keys, each a scan code paired with a character, from single characters. scan_code_of
 * searches the keyboard rows for the scan code. KeyScript takes a script byte by byte, remembers a
 * NUL or a carriage return for the next byte, and leaves ordinary bytes to key_for.
 */
#include "platform/detail/key_script.h"

#include "platform/interrupts.h"

#include <string_view>
#include <utility>

namespace quastell::platform::detail {
namespace {

// Neighbouring keys have consecutive scan codes, so a place in either string is added to
// first_scan: 's' is at 1 in its row, which gives 0x1E + 1 = 0x1F.
struct KeyRow {
    int first_scan;
    std::string_view plain;
    std::string_view shifted;
};

constexpr KeyRow number_row = {0x02, "1234567890-=", "!@#$%^&*()_+"};
constexpr KeyRow key_rows[] = {
    number_row,
    {0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, " ", " "},
};
constexpr int first_alt_number_scan = 0x78;
constexpr int control_bit = 0x40;

int scan_code_of(int character) {
    for (const KeyRow& row : key_rows)
        for (const std::string_view keys : {row.plain, row.shifted})
            if (const std::size_t place = keys.find(static_cast<char>(character)); place != std::string_view::npos)
                return row.first_scan + static_cast<int>(place);
    return 0;
}

} // namespace

BiosKey key_for(std::uint8_t character) {
    for (const BiosKey key : {bios_escape, bios_backspace, bios_tab, bios_enter})
        if (low_half(key) == character)
            return key;
    // A control character is looked up under its letter: 3 | 0x40 is 'C', with scan code 0x2E. A
    // character on no key gets scan code 0.
    return from_halves(scan_code_of(character < ' ' ? character | control_bit : character), character);
}

std::optional<BiosKey> alt_key_for(std::uint8_t character) {
    if ((character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'))
        return from_halves(scan_code_of(character), 0);
    // With Alt this row has scan codes of its own, from 0x78 for '1' to 0x83 for '='.
    if (const std::size_t place = number_row.plain.find(static_cast<char>(character)); place != std::string_view::npos)
        return from_halves(first_alt_number_scan + static_cast<int>(place), 0);
    return std::nullopt;
}

std::optional<BiosKey> KeyScript::take(char byte) {
    // After a NUL even CR, LF or another NUL is a scan code.
    if (std::exchange(after_nul_, false))
        return from_halves(byte, 0);
    // Only the first LF after a CR is dropped, so CR LF LF is two Enters.
    const bool follows_return = std::exchange(after_return_, byte == '\r');
    after_nul_ = byte == '\0';
    if (after_nul_ || (byte == '\n' && follows_return))
        return std::nullopt;
    return byte == '\n' ? bios_enter : key_for(static_cast<std::uint8_t>(byte));
}

} // namespace quastell::platform::detail
