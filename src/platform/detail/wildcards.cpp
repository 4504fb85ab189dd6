/*
 * Compares and matches names with the letters a to z folded to capitals; other bytes, accented
 * letters among them, must be equal. matches_pattern has matches_whole try the name as it is and,
 * if it has no dot, once more with one added.
 */
#include "platform/detail/wildcards.h"

#include <algorithm>
#include <string>
#include <vector>

namespace quastell::platform::detail {
namespace {

int folded(char character) {
    return character >= 'a' && character <= 'z' ? character - 'a' + 'A' : static_cast<unsigned char>(character);
}

/// Follows every way of matching at once, so that no pattern takes more than its length times the name's.
bool matches_whole(std::string_view pattern, std::string_view name) {
    // reached[n] tells whether the pattern so far can match the first n characters. For "A*" and
    // "AB" it goes from 1,0,0 to 0,1,0 to 0,1,1, and the last place decides.
    std::vector<bool> reached(name.size() + 1);
    reached[0] = true;
    for (const char symbol : pattern) {
        std::vector<bool> next(reached.size());
        for (std::size_t end = 0; end <= name.size(); ++end) {
            const bool follows = end > 0 && reached[end - 1];
            if (symbol == '*')
                next[end] = reached[end] || (end > 0 && next[end - 1]);
            else if (symbol == '?')
                next[end] =
                    (follows && name[end - 1] != '.') || (reached[end] && (end == name.size() || name[end] == '.'));
            else
                next[end] = follows && folded(name[end - 1]) == folded(symbol);
        }
        reached = std::move(next);
    }
    return reached.back();
}

} // namespace

bool same_name(std::string_view one, std::string_view other) {
    return std::ranges::equal(one, other, {}, folded, folded);
}

bool name_sorts_before(std::string_view one, std::string_view other) {
    return same_name(one, other) ? one < other : std::ranges::lexicographical_compare(one, other, {}, folded, folded);
}

bool has_wildcards(std::string_view pattern) {
    return pattern.find_first_of("*?") != std::string_view::npos;
}

bool matches_pattern(std::string_view pattern, std::string_view name) {
    const bool has_extension = name.find('.') != std::string_view::npos;
    // The added dot also lets "*." find names without an extension.
    return matches_whole(pattern, name) || (!has_extension && matches_whole(pattern, std::string(name) + '.'));
}

} // namespace quastell::platform::detail
