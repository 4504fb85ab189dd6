// Clean-up of the words that readers take from files and from the user.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quastell {

[[nodiscard]] std::string blank_to_underscore(std::string_view text);
[[nodiscard]] std::string comma_to_point(std::string_view text);
[[nodiscard]] std::string text_upper(std::string_view text);

/// `text` without its trailing blanks and tabs; a view into `text`.
[[nodiscard]] std::string_view trim_right(std::string_view text);

/// Trimmed at both ends, blanks turned into '_' and commas into '.', upper-cased.
[[nodiscard]] std::string normalize_token(std::string_view text);

/// The sum of the bytes, wrapping at 16 bits.
std::uint16_t char_code_sum(std::string_view text);

} // namespace quastell
