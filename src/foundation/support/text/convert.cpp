#include "foundation/support/text/convert.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/strings.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace quastell {
namespace {

constexpr int hexadecimal = 16;
constexpr int no_digit = std::numeric_limits<int>::max();

/// Steps over the next character if it is the given one, in either case.
bool skip(std::string_view& text, char lower) {
    if (text.empty() || to_lower(text.front()) != lower)
        return false;
    text.remove_prefix(1);
    return true;
}

/// Steps over a sign and tells whether it was a minus.
bool take_minus(std::string_view& text) {
    return !skip(text, '+') && skip(text, '-');
}

int digit_value(char c, int base) {
    if (is_digit(c))
        return c - '0';
    return base == hexadecimal && is_hex_digit(c) ? to_lower(c) - 'a' + 10 : no_digit;
}

/// Takes the digits off the text. The value is exact below 2^32; from there on it keeps its low 32 bits and bit 32.
std::int64_t take_digits(std::string_view& text, int base, ConversionStatus& status) {
    constexpr std::int64_t beyond_32_bits = std::int64_t{1} << 32;
    std::int64_t value = 0;
    for (; !text.empty() && digit_value(text.front(), base) < base; text.remove_prefix(1)) {
        value = value * base + digit_value(text.front(), base);
        if (value >= beyond_32_bits)
            value = beyond_32_bits | wrap_u32(value);
        status._INCCVTCT();
    }
    return value;
}

/// Reads a number into the range of `Width`.
template <class Width, class Number = Width>
Converted<Number> read_integer(std::string_view text, int base) {
    Converted<Number> result;
    text = STRPWHIT(text);
    bool negative = false;
    if (base == hexadecimal && starts_with_ignoring_case(text, "0x"))
        text.remove_prefix(2);
    else if (std::numeric_limits<Width>::is_signed)
        negative = take_minus(text);
    const std::int64_t digits = take_digits(text, base, result);
    const std::int64_t value = negative ? -digits : digits;
    result.value = static_cast<Width>(value);
    result.wrapped = result.value != value;
    result._SETCVTPTR(text);
    return result;
}

/// Takes a run of decimal digits into the mantissa and gives their number.
int take_mantissa_digits(std::string_view& text, Converted<double>& real) {
    const int digits_before = real.digits;
    for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1)) {
        real.value = real.value * 10 + (text.front() - '0');
        real._INCCVTCT();
    }
    return real.digits - digits_before;
}

std::int64_t take_exponent(std::string_view& text, ConversionStatus& status) {
    if (!skip(text, 'e'))
        return 0;
    const bool negative = take_minus(text);
    const int digits_before = status.digits;
    const std::int64_t exponent = take_digits(text, 10, status);
    if (status.digits == digits_before)
        status._SETCVTERR();
    return negative ? -exponent : exponent;
}

std::string signed_text(std::int64_t value, int base) {
    std::string text(value < 0 ? "-" : "");
    append_digits(text, magnitude(value), base);
    return text;
}

} // namespace

void ConversionStatus::_SETCVTPTR(std::string_view end) {
    if (digits == 0)
        _SETCVTERR();
    rest = end;
    done = STRPWHIT(end).empty();
}

Converted<int> _ATOBASE(std::string_view& text, int base, Signedness signedness) {
    base = std::min(base, 36);
    const Converted<int> result = signedness == Signedness::signed_number
                                      ? read_integer<std::int16_t, int>(text, base)
                                      : read_integer<std::uint16_t, int>(text, base);
    text = result.rest;
    return result;
}

Converted<int> CVTATOI(std::string_view text) {
    return _ATOBASE(text, 10, Signedness::signed_number);
}
Converted<int> CVTATOU(std::string_view text) {
    return _ATOBASE(text, 10, Signedness::unsigned_number);
}
Converted<int> CVTATOH(std::string_view text) {
    return _ATOBASE(text, hexadecimal, Signedness::unsigned_number);
}
Converted<int> CVTATOO(std::string_view text) {
    return _ATOBASE(text, 8, Signedness::unsigned_number);
}
Converted<std::int32_t> CVTATOL(std::string_view text) {
    return read_integer<std::int32_t>(text, 10);
}
Converted<std::uint32_t> CVTATOLH(std::string_view text) {
    return read_integer<std::uint32_t>(text, hexadecimal);
}

Converted<double> CVTATOD(std::string_view text) {
    Converted<double> real;
    text = STRPWHIT(text);
    const bool negative = take_minus(text);
    take_mantissa_digits(text, real);
    const int fraction_digits = skip(text, '.') ? take_mantissa_digits(text, real) : 0;
    const std::int64_t exponent = take_exponent(text, real) - fraction_digits;
    real._SETCVTPTR(text);
    // Scaling 0 or an infinite mantissa by an infinite factor would give no number at all.
    if (real.value != 0 && real.value <= std::numeric_limits<double>::max())
        real.value = CVTSCALE(real.value, clamp16(exponent), 10.0);
    if (negative)
        real.value = -real.value;
    return real;
}

double CVTSCALE(double value, int exponent, double base) {
    double factor = 1.0;
    for (std::uint64_t bits = magnitude(exponent); bits != 0; bits /= 2, base *= base)
        if (bits % 2 != 0)
            factor *= base;
    return exponent < 0 ? value / factor : value * factor;
}

std::string CVTITOA(int value, int base) {
    return signed_text(wrap16(value), base);
}
std::string CVTUTOA(int value, int base) {
    return signed_text(wrap_u16(value), base);
}
std::string CVTLTOA(std::int32_t value, int base) {
    return signed_text(value, base);
}
std::string CVTULTOA(std::uint32_t value, int base) {
    return signed_text(value, base);
}

void append_digits(std::string& out, std::uint64_t value, int base) {
    char digits[std::numeric_limits<std::uint64_t>::digits];
    const char* const end = std::to_chars(std::begin(digits), std::end(digits), value, std::clamp(base, 2, 36)).ptr;
    for (const char* digit = digits; digit != end; ++digit)
        out += to_upper(*digit);
}

} // namespace quastell
