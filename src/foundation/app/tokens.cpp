#include "foundation/app/tokens.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell {
namespace {

std::string replaced(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

} // namespace

std::string blank_to_underscore(std::string_view text) {
    return replaced(text, ' ', '_');
}

std::string comma_to_point(std::string_view text) {
    return replaced(text, ',', '.');
}

std::string text_upper(std::string_view text) {
    return STRUPPER(text);
}

std::string_view trim_right(std::string_view text) {
    return STRTRIMR(text);
}

std::string normalize_token(std::string_view text) {
    return STRUPPER(comma_to_point(blank_to_underscore(STRTRIM(text))));
}

std::uint16_t char_code_sum(std::string_view text) {
    std::uint16_t sum = 0;
    for (const char c : text)
        sum = wrap_u16(sum + code_of(c));
    return sum;
}

} // namespace quastell
