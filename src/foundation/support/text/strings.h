// Searching, editing, justifying and splitting text. The routines give their result and leave their arguments alone.
// A `size` is that of a field with a terminator: it holds size - 1 characters.
#pragma once

#include "foundation/support/text/ascii.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace quastell {

constexpr int not_found = -1;

/// The index of the first `c`, or `not_found`. The character 0 is found at the end.
[[nodiscard]] int STRIDXC(char c, std::string_view text);

/// The length of a text that consists of nothing but `c`, else `not_found`.
[[nodiscard]] int STRIDXNC(char c, std::string_view text);

/// The index of the first character whose code is not above that of `c`, or the length.
[[nodiscard]] int STRIDXLE(char c, std::string_view text);

/// The distance from the position back to `c`, at most `count`, or `not_found`.
[[nodiscard]] int STRRIDXC(char c, std::string_view text, int position, int count);

/// The index of the first character that is in the set, or `not_found`.
[[nodiscard]] int STRIDXSET(std::string_view set, std::string_view text);

/// The index of the first character that is not in the set, or `not_found`.
[[nodiscard]] int STRIDXNSET(std::string_view set, std::string_view text);

[[nodiscard]] constexpr bool STRPREFIX(std::string_view prefix, std::string_view text) {
    return text.starts_with(prefix);
}
[[nodiscard]] constexpr bool STREQUAL(std::string_view a, std::string_view b) {
    return a == b;
}

/// These put something in front of the text. With a size the result is cut to it; a size below 2 changes nothing.
[[nodiscard]] std::string STRINSC(std::string_view text, char front);
[[nodiscard]] std::string STRNINSC(std::string_view text, char front, int size);
[[nodiscard]] std::string STRINS(std::string_view text, std::string_view front);
[[nodiscard]] std::string STRNINS(std::string_view text, std::string_view front, int size);

/// The text without its first `count` characters.
[[nodiscard]] std::string STRLDEL(std::string_view text, int count);

/// The first size - 1 characters.
[[nodiscard]] std::string STRNZCPY(std::string_view text, int size);

/// `count` copies of the character.
[[nodiscard]] std::string STRNZSET(int count, char c);

/// The source laid over the start of the target, which keeps its length.
[[nodiscard]] std::string STROVERLAY(std::string_view target, std::string_view source);

[[nodiscard]] std::string STRUPPER(std::string_view text);

/// The text before its first NUL: the content of a fixed-size field of a file.
[[nodiscard]] constexpr std::string_view until_nul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

enum class Justify { left = 0, right = 1, centre = 2 };

/// How many of the `missing` characters of a field go in front of its text.
constexpr std::size_t fill_in_front(Justify mode, std::size_t missing) {
    return mode == Justify::right ? missing : mode == Justify::centre ? missing / 2 : 0;
}

/// The text filled up to the width; a longer one is not cut.
[[nodiscard]] std::string STRJUSTIN(std::string_view text, int width, Justify mode, char fill);

/// A field of exactly `width` characters; a longer text is cut.
[[nodiscard]] std::string STRJUSTFLD(int width, Justify mode, char fill, std::string_view text);

/// The text behind the blanks that centre it in the width; none follow it.
[[nodiscard]] std::string STRCENTER(std::string_view text, int width);

/// Blanks behind, up to the length; a longer text is not cut.
[[nodiscard]] std::string STRPADR(std::string_view text, int length);

/// Blanks in front, up to the length; a longer text is cut.
[[nodiscard]] std::string STRRJUST(std::string_view text, int length);

/// The text without its leading blanks and tabs.
[[nodiscard]] constexpr std::string_view STRPWHIT(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    return text;
}

/// The text without its trailing blanks and tabs.
[[nodiscard]] constexpr std::string_view STRTRIMR(std::string_view text) {
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

[[nodiscard]] constexpr std::string_view STRTRIM(std::string_view text) {
    return STRTRIMR(STRPWHIT(text));
}

/// A temporary string is trimmed into a string, because a view of it would dangle.
template <std::same_as<std::string> Text>
[[nodiscard]] std::string STRPWHIT(Text&& text) {
    return std::string(STRPWHIT(std::string_view(text)));
}
template <std::same_as<std::string> Text>
[[nodiscard]] std::string STRTRIMR(Text&& text) {
    return std::string(STRTRIMR(std::string_view(text)));
}
template <std::same_as<std::string> Text>
[[nodiscard]] std::string STRTRIM(Text&& text) {
    return std::string(STRTRIM(std::string_view(text)));
}

struct DelimitedToken {
    std::string_view text;
    char delimiter = '\0';

    /// The delimiter that ended the token; 0 when it ran to the end of the text.
    char STRTOKDELIM() const { return delimiter; }
};

/// Takes the next token and its delimiter off the front of `text`, and trims both the token and what is left.
/// Gives nothing once only blanks and tabs are left.
std::optional<DelimitedToken> STRTOKEN(std::string_view& text, std::string_view delimiters);

} // namespace quastell
