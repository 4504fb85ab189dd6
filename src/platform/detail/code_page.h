// Code page 437, the character set of the screen and the keyboard, to and from UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::platform::detail {

/// Appends the character's glyph, which is never a control character.
void append_glyph(std::string& utf8, std::uint8_t character);

/// The character above 127 whose glyph is this UTF-8 sequence.
std::optional<std::uint8_t> character_of_glyph(std::string_view utf8);

/// How long a UTF-8 sequence that begins with this byte is; 1 if none does.
std::size_t utf8_length(char first);

/// Text in code page 437 or UTF-8 as UTF-8 without control characters. A run of bytes above 127 is taken for UTF-8
/// only if all of it is well formed, because two frame characters side by side often are.
std::string printable_utf8(std::string_view text);

} // namespace quastell::platform::detail
