// The typed arguments of formatted output, so that one engine serves every call and no format can misread one.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace quastell {

/// Marks a string argument as the program's own text: on the screen its ^ codes and control characters act.
/// Never wrap text that came from a data file, a file name or the keyboard.
struct Markup {
    explicit Markup(std::string_view trusted) : text(trusted) {}
    std::string_view text;
};

/// One argument. It refers to a string and does not copy it, so it lives no longer than the call it is made for.
class FormatArgument {
public:
    enum class Kind { none, integer, character, real, text, markup };

    FormatArgument() : integer_(0) {}
    template <class Integer>
        requires std::integral<Integer> || std::is_enum_v<Integer>
    FormatArgument(Integer value) : kind_(Kind::integer), integer_(static_cast<std::int64_t>(value)) {}
    FormatArgument(char c) : kind_(Kind::character), integer_(static_cast<unsigned char>(c)) {}
    FormatArgument(double value) : kind_(Kind::real), real_(value) {}
    FormatArgument(std::string_view text) : kind_(Kind::text), text_(text) {}
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(const char* text) : FormatArgument(std::string_view(text ? text : "")) {}
    FormatArgument(Markup markup) : kind_(Kind::markup), text_(markup.text) {}

    Kind kind() const { return kind_; }
    bool is_integer() const { return kind_ == Kind::integer || kind_ == Kind::character; }
    bool is_number() const { return is_integer() || kind_ == Kind::real; }
    bool is_text() const { return kind_ == Kind::text || kind_ == Kind::markup; }

    /// Each gives 0 or no text for an argument of another kind; an integer also serves as a real.
    std::int64_t integer() const { return is_integer() ? integer_ : 0; }
    double real() const { return kind_ == Kind::real ? real_ : static_cast<double>(integer()); }
    std::string_view text() const { return is_text() ? text_ : std::string_view(); }

private:
    Kind kind_ = Kind::none;
    union {
        std::int64_t integer_;
        double real_;
        std::string_view text_;
    };
};

using FormatArguments = std::span<const FormatArgument>;

/// What a variadic routine hands to the one that does its work: `STRFMTP(format, pack_arguments(arguments...))`.
template <class... Arguments>
std::array<FormatArgument, sizeof...(Arguments)> pack_arguments(const Arguments&... arguments) {
    return {FormatArgument(arguments)...};
}

} // namespace quastell
