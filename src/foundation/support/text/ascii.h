// Character classes and case-blind comparison. Only A-Z and a-z have a case, whatever the host's locale.
#pragma once

#include <cstddef>
#include <string_view>

namespace quastell {

/// The code of a character, 0 to 255.
constexpr int code_of(char c) {
    return static_cast<unsigned char>(c);
}

/// The character with the low 8 bits of the code.
constexpr char char_of(int code) {
    return static_cast<char>(code);
}

constexpr bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool is_upper(char c) {
    return c >= 'A' && c <= 'Z';
}
constexpr bool is_lower(char c) {
    return c >= 'a' && c <= 'z';
}
constexpr bool is_letter(char c) {
    return is_upper(c) || is_lower(c);
}

/// A blank or a tab.
constexpr bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

/// A blank, tab, line feed, vertical tab, form feed or carriage return.
constexpr bool is_space(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr bool is_control(char c) {
    return code_of(c) < ' ' || c == '\x7F';
}

constexpr char to_upper(char c) {
    return is_lower(c) ? char_of(c - 'a' + 'A') : c;
}
constexpr char to_lower(char c) {
    return is_upper(c) ? char_of(c - 'A' + 'a') : c;
}

constexpr bool is_hex_digit(char c) {
    return is_digit(c) || (to_lower(c) >= 'a' && to_lower(c) <= 'f');
}

/// Below, at or above 0 as `a` sorts before, with or behind `b`. Letters count as lower case, so '_' sorts before them.
constexpr int compare_ignoring_case(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (const int difference = code_of(to_lower(a[i])) - code_of(to_lower(b[i])); difference != 0)
            return difference;
    return (a.size() > b.size()) - (a.size() < b.size());
}

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && compare_ignoring_case(a, b) == 0;
}

constexpr bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
    return equal_ignoring_case(text.substr(0, prefix.size()), prefix);
}

constexpr bool ends_with_ignoring_case(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && equal_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace quastell
