// The fields of a schematic file (docs/formats/schematic.md). Every reader of a field or a record throws `ReadError`
// when it cannot go on; `read_status_of` turns that back into a code.
#pragma once

#include "foundation/app/scanner.h"
#include "foundation/support/core/function_ref.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quastell::schematic {

enum class ReadStatus {
    ok = 0,
    end_of_file = -1,
    bad_field = -2,
    not_found = -3,
    too_new = -4,
    end_of_list = -5, ///< where an item had to come
    refused = -6,
};

/// Whether the status tells of a damaged file, after which the batch programs take no further name.
constexpr bool is_record_error(ReadStatus status) {
    return status == ReadStatus::end_of_file || status == ReadStatus::bad_field || status == ReadStatus::end_of_list;
}

struct ReadError {
    ReadStatus status;
};

ReadStatus read_status_of(FunctionRef<void()> reading);

/// Throws `bad_field` unless the condition holds.
inline void require_field(bool condition) {
    if (!condition)
        throw ReadError{ReadStatus::bad_field};
}

inline constexpr Separators blank = " ";
inline constexpr Separators line_end = "\n";
inline constexpr Separators blank_or_line_end = " \n";
inline constexpr Separators comma = ",";
/// Behind the last field of an item in a group, which a ';' closes.
inline constexpr Separators item_end = " ;\n";

inline constexpr int longest_field = 255;
inline constexpr int longest_text = 80;

/// The next token, which may be empty, cut to `longest` characters. The view holds until the next read.
std::string_view read_token(scanner& source, const Separators& separators, int longest = longest_field);

/// The next token that is not empty.
std::string_view sch_read_field(scanner& source, const Separators& separators, int longest = longest_field);

/// A token as a number in -32768..32767. Nothing is ever wrapped into that range: it would put things elsewhere.
int signed_field(std::string_view token);
int read_signed(scanner& source, const Separators& separators);

/// 0..65535. The editor writes some of these with a sign, so a negative number counts as its 16 bits.
std::uint16_t read_unsigned(scanner& source, const Separators& separators);

std::int32_t read_long(scanner& source, const Separators& separators);
std::uint32_t read_hexadecimal(scanner& source, const Separators& separators);
float read_real(scanner& source, const Separators& separators);

/// Moves behind the next '*' and gives the character after it, in upper case; nothing at the end of the file.
std::optional<char> next_record_letter(scanner& source);

} // namespace quastell::schematic
