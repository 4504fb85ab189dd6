// The set of characters that end a token, as the table that the scanner's inner loops look into.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quastell {

/// Converts from a string. A reader that cares for speed builds its sets once, at compile time:
/// `constexpr Separators field_ends = " ,;\n";`
///
/// CR and LF go together. With either in the set both end a token; with neither they are skipped before a token and
/// kept inside one. Blanks and tabs before a token are always skipped.
class Separators {
public:
    constexpr Separators(const char* characters) : Separators(std::string_view(characters)) {}

    constexpr Separators(std::string_view characters) {
        const bool ends_at_line = characters.find_first_of("\r\n") != characters.npos;
        mark(characters, ending | halting);
        mark(" \t", leading);
        mark("\r\n", halting | (ends_at_line ? ending : leading));
        mark({"\0\x1A\xFF", 3}, halting);
    }

    constexpr bool skips(char c) const { return has(c, leading); }
    constexpr bool ends_token(char c) const { return has(c, ending); }

    /// Neither a separator nor a byte that the scanner may have to translate or stop at.
    constexpr bool is_plain(char c) const { return !has(c, halting); }

private:
    static constexpr int leading = 1;
    static constexpr int ending = 2;
    static constexpr int halting = 4;

    constexpr void mark(std::string_view characters, int roles) {
        for (const char c : characters)
            roles_[static_cast<unsigned char>(c)] |= static_cast<std::uint8_t>(roles);
    }
    constexpr bool has(char c, int role) const { return (roles_[static_cast<unsigned char>(c)] & role) != 0; }

    std::array<std::uint8_t, 256> roles_{};
};

} // namespace quastell
