/*
 * Takes names apart into text and number, so that they can be counted up and sorted by value.
 * name_split finds where to cut, and name_parts then tells from the first characters which half is
 * the number. name_add and sort_key both build on that pair; sort_key first takes off a gate
 * letter and puts it back behind the number field.
 */
#include "foundation/app/numbered_names.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr int number_columns = 12;

SplitName split_at(std::string_view name, std::size_t index) {
    return {.head = std::string(name.substr(0, index)), .tail = std::string(name.substr(index))};
}

bool begins_with_digit(std::string_view text) {
    return !text.empty() && is_digit(text.front());
}

bool ends_in_gate_letter(std::string_view name) {
    return name.size() >= 3 && !is_digit(name.back()) && is_digit(name[name.size() - 2]);
}

/// The number that ends before `end` reaches back over digits and slashes; what follows its first slash is a suffix.
SplitName split_before_number(std::string_view name, std::size_t end) {
    std::size_t start = end;
    // For U1/2 the scan runs from 4 back to 1 and the slash pulls `end` from 4 to 2, so the number
    // is 1 and the tail is 1/2 with one blank behind it. A slash at index 0 stays in the head.
    while (start > 0 && (is_digit(name[start - 1]) || (name[start - 1] == '/' && start > 1))) {
        if (name[--start] == '/')
            end = start;
    }
    const std::string number = STRPADR(name.substr(start, end - start), to_int(end) - 1);
    return {.head = std::string(name.substr(0, start)),
            .tail = STRPADR(number + std::string(name.substr(end)), to_int(end) + 2)};
}

bool number_is_head(const SplitName& name) {
    // 12|A has its number in front; |ABC makes the empty head the number, which marks a name
    // without one.
    return name.tail.empty() ? begins_with_digit(name.head) : !begins_with_digit(name.tail);
}

// R2 and R10 get number fields of equal width, so the blank before the 2 sorts below the 1 of 10.
// The letter comes last, which puts R10A behind R10.
std::string sort_key(std::string_view name) {
    const auto [body, letter] = name_cut_letter(name);
    const auto [text, number] = name_parts(name_split(body));
    if (number.empty())
        return std::string(name);
    // The number's padding grows with the text, so its field must too.
    return text + STRJUSTIN(number, number_columns + to_int(text.size()), Justify::right, ' ') + letter;
}

} // namespace

SplitName split_number_suffix(std::string_view text) {
    std::size_t start = text.size();
    while (start > 0 && (is_digit(text[start - 1]) || is_space(text[start - 1])))
        --start;
    return split_at(text, start);
}

SplitName name_cut_letter(std::string_view name) {
    // 12A keeps its letter, because its leading digits are the number and the A is the text.
    const bool has_letter = ends_in_gate_letter(name) && !begins_with_digit(name);
    return split_at(name, has_letter ? name.size() - 1 : name.size());
}

SplitName name_split(std::string_view name) {
    name = STRTRIMR(name);
    const std::size_t leading_digits = std::min(name.find_first_not_of(digits), name.size());
    if (!name.empty() && is_digit(name.back()))
        return split_before_number(name, name.size());
    // 12A fails this test (2 + 2 is not below 3) and is cut behind its digits; A1B passes (0 + 2
    // is below 3) and is cut before the 1.
    if (ends_in_gate_letter(name) && leading_digits + 2 < name.size())
        return split_before_number(name, name.size() - 1);
    return split_at(name, leading_digits);
}

NameParts name_parts(const SplitName& name) {
    if (number_is_head(name))
        return {.text = name.tail, .number = name.head};
    return {.text = name.head, .number = name.tail};
}

std::string name_add(std::string_view name, int amount) {
    const SplitName split = name_split(name);
    const auto [text, number] = name_parts(split);
    // The sum is taken in 64 bits and then wrapped, so 65535 plus 1 gives 0.
    const std::string sum = CVTUTOA(wrap_u16(std::int64_t{CVTATOI(number).value} + amount));
    return number_is_head(split) && !number.empty() ? sum + text : text + sum;
}

std::string name_next(std::string_view name) {
    return name_add(name, 1);
}

int name_compare(std::string_view a, std::string_view b) {
    return sort_key(a).compare(sort_key(b));
}

} // namespace quastell
