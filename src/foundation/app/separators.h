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
/// kept inside one. Blanks and tabs before a token are always skipped. NUL, Ctrl-Z and FFh cannot be separators.
class Separators {
public:
    constexpr Separators(const char* characters) : Separators(std::string_view(characters)) {}

    constexpr Separators(std::string_view characters)
        : names_lf_(characters.find('\n') != characters.npos), names_cr_(characters.find('\r') != characters.npos) {
        mark(characters, ending | halting);
        mark(" \t", leading);
        mark("\r\n", halting | (names_lf_ || names_cr_ ? ending : leading));
        for (const char special : {'\0', '\x1A', '\xFF'})
            roles_[static_cast<unsigned char>(special)] = halting;
    }

    constexpr bool skips(char c) const { return has(c, leading); }
    constexpr bool ends_token(char c) const { return has(c, ending); }

    /// Like `ends_token`, but a CR or LF counts only if it was itself among the characters given.
    constexpr bool names(char c) const { return c == '\n' ? names_lf_ : c == '\r' ? names_cr_ : ends_token(c); }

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
    bool names_lf_;
    bool names_cr_;
};

} // namespace quastell
