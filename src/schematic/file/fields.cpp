/*
 * Turns the scanner's tokens into checked field values. The number readers skip empty tokens
 * through `sch_read_field`, convert the text and test its range, and any failure is thrown as a
 * `ReadError`. `read_status_of` is the one place here that catches it; other exceptions pass
 * through.
 */
#include "schematic/file/fields.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"

#include <cmath>
#include <limits>

namespace quastell::schematic {
namespace {

template <class Number>
Number whole_number(const Converted<Number>& converted) {
    // A number too large for its type is refused here, as `wrapped` tells that the value is no
    // longer the one in the file.
    require_field(converted.is_number() && !converted.wrapped);
    return converted.value;
}

} // namespace

ReadStatus read_status_of(FunctionRef<void()> reading) {
    try {
        reading();
        return ReadStatus::ok;
    } catch (const ReadError& error) {
        return error.status;
    }
}

std::string_view read_token(scanner& source, const Separators& separators, int longest) {
    const std::optional<std::string_view> token = source.scan_token(separators, longest + 1);
    if (!token)
        throw ReadError{ReadStatus::end_of_file};
    // The scanner also stops at a CR that is not part of a line end.
    const char separator = source.scan_separator();
    require_field(separator != '\r' && separators.ends_token(separator));
    return *token;
}

std::string_view sch_read_field(scanner& source, const Separators& separators, int longest) {
    std::string_view token;
    // Two blanks in a row give an empty token, so this skips runs of separators. At the end of the
    // data `read_token` throws, which keeps the loop from running on.
    while (token.empty())
        token = read_token(source, separators, longest);
    return token;
}

int signed_field(std::string_view token) {
    const std::int32_t value = whole_number(CVTATOL(token));
    require_field(fits16(value));
    return value;
}

int read_signed(scanner& source, const Separators& separators) {
    return signed_field(sch_read_field(source, separators));
}

std::uint16_t read_unsigned(scanner& source, const Separators& separators) {
    const std::int32_t value = read_long(source, separators);
    // Accepts -32768 to 65535: -1 becomes 65535, while 65536 and -32769 are bad fields.
    require_field(fits_u16(value) || fits16(value));
    return wrap_u16(value);
}

std::int32_t read_long(scanner& source, const Separators& separators) {
    return whole_number(CVTATOL(sch_read_field(source, separators)));
}

std::uint32_t read_hexadecimal(scanner& source, const Separators& separators) {
    return whole_number(CVTATOLH(sch_read_field(source, separators)));
}

float read_real(scanner& source, const Separators& separators) {
    const double value = whole_number(CVTATOD(sch_read_field(source, separators)));
    // Tested before the cast, because converting a double beyond the range of float is undefined.
    // A NaN fails the comparison too.
    require_field(std::abs(value) <= std::numeric_limits<float>::max());
    return static_cast<float>(value);
}

std::optional<char> next_record_letter(scanner& source) {
    static constexpr Separators record_mark = "*";
    if (!source.scan_token(record_mark, longest_text + 1))
        return std::nullopt;
    // Kept as an int until it has been compared with `end_of_data`, which is not a character.
    const int letter = source.scan_getc();
    return letter == scanner::end_of_data ? std::nullopt : std::optional(to_upper(char_of(letter)));
}

} // namespace quastell::schematic
