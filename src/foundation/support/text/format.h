// Formatted output. An item is  % [- or |] [blank or +] [0] [width] [.precision] [l] letter,  in this order:
//
//     - |       left-justify, centre; otherwise the text stands at the right of its field
//     blank +   the sign in front of a number that is not negative
//     0         fill with the zero-pad character, which "%P" followed by a character sets for good
//     d u o x   an integer with all its digits (x in upper case); for u, o and x a negative one counts as its
//               16 bits, or after l as its 32 bits
//     c s       a character; a string, at most `precision` characters of it
//     e f g     a real
//
// Letters are case-blind, and any other letter stands for itself behind its '%'. An item whose argument is missing
// or of the wrong kind has no text. Text from outside is always an argument, never a format.
//
// There are two rules. On the screen (`STRFMT`) a field is exact: what is wider is cut. In a data file or a report
// (`format_data`, `append_data`) nothing is lost: a field widens, reals are converted, a sign stands before leading
// zeros, and the length has no limit.
#pragma once

#include "foundation/support/text/format_argument.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell {

/// The size, a terminator counted, that `STRFMT` formats into.
constexpr int default_format_size = 32000;

/// By the screen rule, at most size - 1 characters.
[[nodiscard]] std::string STRNFMTP(int size, std::string_view format, FormatArguments arguments);
[[nodiscard]] std::string STRFMTP(std::string_view format, FormatArguments arguments);

template <class... Arguments>
[[nodiscard]] std::string STRNFMT(int size, std::string_view format, const Arguments&... arguments) {
    return STRNFMTP(size, format, pack_arguments(arguments...));
}

template <class... Arguments>
[[nodiscard]] std::string STRFMT(std::string_view format, const Arguments&... arguments) {
    return STRFMTP(format, pack_arguments(arguments...));
}

enum class FormatRule { screen, data };

/// Appends to `out`, of which neither the format nor an argument may be a part.
void append_formatted(std::string& out, FormatRule rule, std::string_view format, FormatArguments arguments);

template <class... Arguments>
void append_data(std::string& out, std::string_view format, const Arguments&... arguments) {
    append_formatted(out, FormatRule::data, format, pack_arguments(arguments...));
}

template <class... Arguments>
[[nodiscard]] std::string format_data(std::string_view format, const Arguments&... arguments) {
    std::string text;
    append_data(text, format, arguments...);
    return text;
}

/// A formatted text that remembers which of its characters came from outside.
struct MarkedText {
    struct Stretch {
        std::size_t start = 0;
        std::size_t length = 0;
        bool operator==(const Stretch&) const = default;
    };

    std::string text;
    /// What %s and %c took from arguments other than `Markup`: in ascending order, none empty, without the fill.
    std::vector<Stretch> literal;
};

/// `STRNFMTP` for the display, which shows the literal stretches as they are and acts on codes in the rest.
[[nodiscard]] MarkedText format_marked(int size, std::string_view format, FormatArguments arguments);

constexpr int no_precision = -1;

/// One item as a conversion hook sees it. The engine cuts and justifies the text that the hook appends.
struct FormatItem {
    char letter = '\0'; ///< The character behind the precision, as written.
    char sign = '\0';   ///< 0, a blank or '+'.
    int precision = no_precision;
    std::size_t room = 0; ///< How much of the text will be kept.
    FormatRule rule = FormatRule::screen;
    std::string_view format;   ///< What follows the letter; a hook may take more of it.
    FormatArguments arguments; ///< Those not yet used.
    bool literal = false;      ///< Set by a hook whose text came from outside.

    /// The next argument; one of the kind `none` when they are used up.
    FormatArgument take_argument();
};

using ConversionHook = std::function<void(std::string& out, FormatItem& item)>;

/// The conversions listed at the top of this file.
void _STRFMTCONV(std::string& out, FormatItem& item);

/// Lets the hook convert the items of the next formatting call, and of that call only.
void _STRSETFMT(ConversionHook hook);

using FloatFormatter = std::string (*)(double value, char letter, int precision);

/// Registers the conversion of reals under the screen rule. Without one they read "See StrFmtFlts()".
void _STRFMTFLTS(FloatFormatter formatter);

/// The conversion of reals under the data rule: correctly rounded, in the forms of C's e, f and g.
[[nodiscard]] std::string format_real(double value, char letter, int precision);

} // namespace quastell
