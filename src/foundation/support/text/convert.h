// Conversions between text and numbers. Reading never fails loudly: the status says how far it got.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quastell {

/// How a conversion from text went. `rest` is a view of the text that was converted.
struct ConversionStatus {
    bool error = false;   ///< No digit was taken, or none behind the exponent letter of a real.
    bool done = false;    ///< Nothing but blanks and tabs follows the number.
    bool wrapped = false; ///< The integer did not fit, and the value is its low 16 or 32 bits.
    int digits = 0;
    std::string_view rest;

    bool CVT_ISDONE() const { return done; }
    int CVT_CT() const { return digits; }
    std::string_view CVT_PNXT() const { return rest; }

    /// The text is a number and nothing else.
    bool is_number() const { return !error && done; }

    /// The steps by which a conversion records its status.
    void _RSTCVTERR() { *this = {.rest = rest}; }
    void _SETCVTERR() { error = true; }
    void _INCCVTCT() { ++digits; }
    void _SETCVTPTR(std::string_view end);
};

template <class Number>
struct Converted : ConversionStatus {
    Number value{};
};

enum class Signedness { unsigned_number, signed_number };

/// Reads a 16-bit number behind any blanks and tabs, and moves `text` behind it. Base 16 may have the prefix 0x.
Converted<int> _ATOBASE(std::string_view& text, int base, Signedness signedness);

/// Signed decimal, -32768 to 32767.
[[nodiscard]] Converted<int> CVTATOI(std::string_view text);

/// Unsigned decimal, hexadecimal and octal, 0 to 65535.
[[nodiscard]] Converted<int> CVTATOU(std::string_view text);
[[nodiscard]] Converted<int> CVTATOH(std::string_view text);
[[nodiscard]] Converted<int> CVTATOO(std::string_view text);

/// Signed decimal and unsigned hexadecimal in 32 bits.
[[nodiscard]] Converted<std::int32_t> CVTATOL(std::string_view text);
[[nodiscard]] Converted<std::uint32_t> CVTATOLH(std::string_view text);

/// A decimal real with an optional fraction and exponent. Beyond the range of a double it is infinite.
[[nodiscard]] Converted<double> CVTATOD(std::string_view text);

/// value * base ^ exponent.
[[nodiscard]] double CVTSCALE(double value, int exponent, double base);

/// The digits, in a base from 2 to 36 and in upper case, of the value's low 16 bits ...
[[nodiscard]] std::string CVTITOA(int value, int base = 10);
[[nodiscard]] std::string CVTUTOA(int value, int base = 10);

/// ... and of a 32-bit value.
[[nodiscard]] std::string CVTLTOA(std::int32_t value, int base = 10);
[[nodiscard]] std::string CVTULTOA(std::uint32_t value, int base = 10);

/// Appends the digits of a number of any size.
void append_digits(std::string& out, std::uint64_t value, int base);

} // namespace quastell
