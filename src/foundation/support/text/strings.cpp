/*
 * Works on string views and gives back new strings, indices or, from STRTOKEN, views into the
 * caller's own text. The routines with a size build the whole result first and then cut it, and
 * the field routines work out the missing characters once and split them between front and back.
 * Nothing is kept between calls: STRTOKEN's position is the view that the caller passes in.
 */
#include "foundation/support/text/strings.h"

#include "foundation/support/core/integers.h"

#include <algorithm>

namespace quastell {
namespace {

int index_or_not_found(std::size_t index) {
    return index == std::string_view::npos ? not_found : to_int(index);
}

// The subtraction is done in 64 bits, so that even the lowest int as a size cannot overflow.
std::string_view cut_to_size(std::string_view text, int size) {
    return text.substr(0, to_size(std::int64_t{size} - 1));
}

std::size_t missing_from(std::string_view text, int width) {
    return to_size(std::int64_t{width} - to_int(text.size()));
}

} // namespace

int STRIDXC(char c, std::string_view text) {
    return c == '\0' ? to_int(until_nul(text).size()) : index_or_not_found(text.find(c));
}

// An empty text holds no other character and so gives 0, not `not_found`.
int STRIDXNC(char c, std::string_view text) {
    return text.find_first_not_of(c) == std::string_view::npos ? to_int(text.size()) : not_found;
}

int STRIDXLE(char c, std::string_view text) {
    const auto found = std::ranges::find_if(text, [c](char other) { return code_of(other) <= code_of(c); });
    return static_cast<int>(found - text.begin());
}

int STRRIDXC(char c, std::string_view text, int position, int count) {
    if (position < 0)
        return not_found;
    // The search starts at the position itself, so a hit there gives 0. For 'b' in "abcabc" from
    // position 5 the index is 4 and the distance 1, which a count of 0 rejects.
    const int index = index_or_not_found(text.rfind(c, to_size(position)));
    return index != not_found && position - index <= count ? position - index : not_found;
}

int STRIDXSET(std::string_view set, std::string_view text) {
    return index_or_not_found(text.find_first_of(set));
}

int STRIDXNSET(std::string_view set, std::string_view text) {
    return index_or_not_found(text.find_first_not_of(set));
}

std::string STRINSC(std::string_view text, char front) {
    return STRINS(text, {&front, 1});
}

std::string STRNINSC(std::string_view text, char front, int size) {
    return STRNINS(text, {&front, 1}, size);
}

std::string STRINS(std::string_view text, std::string_view front) {
    return std::string(front).append(text);
}

std::string STRNINS(std::string_view text, std::string_view front, int size) {
    if (size < 2 || front.empty())
        return std::string(text);
    return STRNZCPY(STRINS(text, front), size);
}

std::string STRLDEL(std::string_view text, int count) {
    // substr throws for a start beyond the end, so the count is held to the length.
    return std::string(text.substr(std::min(to_size(count), text.size())));
}

std::string STRNZCPY(std::string_view text, int size) {
    return std::string(cut_to_size(text, size));
}

std::string STRNZSET(int count, char c) {
    return std::string(to_size(count), c);
}

std::string STROVERLAY(std::string_view target, std::string_view source) {
    std::string result(target);
    source.copy(result.data(), result.size());
    return result;
}

std::string STRUPPER(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), to_upper);
    return result;
}

std::string STRJUSTIN(std::string_view text, int width, Justify mode, char fill) {
    const std::size_t missing = missing_from(text, width);
    // An odd remainder goes behind: centring 2 characters in 7 leaves 5, of which 2 go in front
    // and 3 behind.
    const std::size_t in_front = fill_in_front(mode, missing);
    return std::string(in_front, fill).append(text).append(missing - in_front, fill);
}

std::string STRJUSTFLD(int width, Justify mode, char fill, std::string_view text) {
    return STRJUSTIN(text.substr(0, to_size(width)), width, mode, fill);
}

std::string STRCENTER(std::string_view text, int width) {
    return std::string(fill_in_front(Justify::centre, missing_from(text, width)), ' ').append(text);
}

std::string STRPADR(std::string_view text, int length) {
    return STRJUSTIN(text, length, Justify::left, ' ');
}

std::string STRRJUST(std::string_view text, int length) {
    return STRJUSTFLD(length, Justify::right, ' ', text);
}

std::optional<DelimitedToken> STRTOKEN(std::string_view& text, std::string_view delimiters) {
    text = STRTRIM(text);
    if (text.empty())
        return std::nullopt;
    const std::size_t end = text.find_first_of(delimiters);
    const bool delimited = end != std::string_view::npos;
    // The delimiter is read before `text` moves on. "a b , c" with "," gives "a b" and leaves "c".
    // Two delimiters in a row give an empty token, but nothing follows one at the very end.
    const DelimitedToken token{STRTRIMR(text.substr(0, end)), delimited ? text[end] : '\0'};
    text = STRPWHIT(text.substr(delimited ? end + 1 : text.size()));
    return token;
}

} // namespace quastell
