// Reads setup and plot definition files (docs/formats/setup.md) into a program's settings through a keyword table:
//
//     const setup_keyword keywords[] = {
//         setup_path("DRVPA", settings.driver_directory),
//         setup_int("MONOC", settings.monochrome),
//         setup_list("DPENC", settings.pen_colours),
//     };
//     setup_scan("PELOR.SET", keywords, SetupReport::silent);
#pragma once

#include "foundation/app/scanner.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace quastell {

/// One row of a keyword table. It refers to its variable, which must outlive it. The functions below make rows.
struct setup_keyword {
    struct Ignored {};
    struct Text {
        std::string* text;
        std::size_t size;
    };
    struct Letter {
        char* letter;
    };
    struct Int {
        int* number;
    };
    struct Flag {
        bool* flag;
    };
    struct Long {
        std::int32_t* number;
    };
    struct Bits {
        std::uint32_t* bits;
    };
    struct List {
        std::span<int> numbers;
    };

    std::string name; ///< only the first five letters count, here as in the file
    std::variant<Ignored, Text, Letter, Int, Flag, Long, Bits, List> variable;
};

/// The first `size` characters of the value. Blanks inside it have become '_'.
setup_keyword setup_text(std::string_view name, std::string& text, std::size_t size);
/// The name of a file or directory: a text that is never cut.
setup_keyword setup_path(std::string_view name, std::string& path);
/// The first character, upper-cased; NUL for an empty value.
setup_keyword setup_letter(std::string_view name, char& letter);
/// Signed 16 bits: decimal, or hexadecimal when it does not read as decimal.
setup_keyword setup_int(std::string_view name, int& number);
/// Whether the value, read as by `setup_int`, is not 0.
setup_keyword setup_flag(std::string_view name, bool& flag);
/// As `setup_int` in 32 bits.
setup_keyword setup_long(std::string_view name, std::int32_t& number);
/// A '+' at position i, up to 19, sets bit 12 + i; all other bits are cleared.
setup_keyword setup_bits(std::string_view name, std::uint32_t& bits);
/// Signed 16-bit decimals between commas or blanks; the elements that get none become 0.
setup_keyword setup_list(std::string_view name, std::span<int> numbers);
/// A keyword that is known, but of no use to this program.
setup_keyword setup_ignored(std::string_view name);

/// Whether an unknown keyword is reported, and whether it or a missing file makes the reading faulty.
enum class SetupReport { silent, faults };

enum class SetupResult { ok = 0, faulty = 1 };

enum class SetupDialect {
    standard,
    /// That of drell and tolvar: numbers are decimal only, there are no lists, and the scanner is line-bound.
    decimal_only,
};

using SetupErrorHandler = std::function<void(scanner& source, std::string_view message)>;

/// The default handler: the scanner's own report.
void setup_error_report(scanner& source, std::string_view message);

/// Drops the rest of the line, unless the last token ended it.
void setup_skip_line(scanner& source);

class SetupReader {
public:
    explicit SetupReader(SetupDialect dialect = SetupDialect::standard) : dialect_(dialect) {}

    void setup_set_error(SetupErrorHandler handler) { report_error_ = std::move(handler); }
    void setup_default_error() { report_error_ = setup_error_report; }

    /// Assigns every statement of the file whose keyword the table has. A missing file is always reported, with a
    /// second's pause, and leaves the variables as they are.
    SetupResult setup_scan(std::string_view file_name, std::span<const setup_keyword> table, SetupReport report) const;

    /// Stores one value by the type of its row; a null row takes nothing.
    void setup_assign(scanner& source, const setup_keyword* row, std::string_view value) const;

private:
    SetupResult read_statements(scanner& source, std::span<const setup_keyword> table, SetupReport report) const;

    SetupDialect dialect_;
    SetupErrorHandler report_error_ = setup_error_report;
};

/// With a reader of the standard dialect and the default handler.
SetupResult setup_scan(std::string_view file_name, std::span<const setup_keyword> table, SetupReport report);

} // namespace quastell
