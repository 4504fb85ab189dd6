// The words of an intermediate plot file: record letters, numbers and texts. A word ends at a blank, a comma, a
// semicolon or a line end.
#pragma once

#include "foundation/app/scanner.h"
#include "foundation/ui/dialogs/dialogs.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::plotout {

/// What the word before a field must have ended with.
enum class After : char { any = '\0', comma = ',', blank = ' ' };

enum class FieldStatus { end_of_file = -1, wrong_separator = 0, read = 1 };

template <class Value>
struct Field {
    FieldStatus status = FieldStatus::end_of_file;
    Value value{}; ///< 0 or empty unless read

    bool was_read() const { return status == FieldStatus::read; }
};

/// A field that follows the wrong separator is reported and left unread.
class FieldReader {
public:
    FieldReader(scanner& file, Dialogs& dialogs) : file_(file), dialogs_(dialogs) {}

    scanner& file() const { return file_; }

    /// The first character, as the file has it, of the next word that begins with a letter. Nothing at the end.
    std::optional<char> ipf_record_letter();

    /// Signed and unsigned decimals of 16 bits; a signed decimal and a hexadecimal number of 32 bits.
    Field<int> ipf_short(After rule = After::any);
    Field<int> ipf_ushort(After rule = After::any);
    Field<std::int32_t> ipf_long(After rule = After::any);
    Field<std::uint32_t> ipf_hex(After rule = After::any);

    /// From the next character that is no blank or line end to the end of its line, 79 characters at most.
    Field<std::string> ipf_line(After rule = After::any);

    /// Checks the rule and moves to the start of the field.
    FieldStatus ipf_sep(After rule);

    /// Shows a message with the file, the line and the word.
    void report(int message) { file_.scan_error(dialogs_.msg_get(message)); }

private:
    Field<std::string_view> word(After rule);

    scanner& file_;
    Dialogs& dialogs_;
};

/// Opens an intermediate plot file with a word to the user, and warns when the design file beside it is not older.
/// Null when it is missing, which is reported.
std::unique_ptr<scanner> open_plot_file(Dialogs& dialogs, std::string_view file_name);

/// What a plot file begins with, behind its first word.
struct PlotFileHeader {
    int version = 0;
    std::string title;
    int width = 0; ///< in design units
    int height = 0;
};

struct PlotFileKind {
    std::string_view magic; ///< in upper case
    int wrong_magic = 0;    ///< the message for a file of another kind
    int first_version = 0;
    int last_version = 0;
};

/// Nothing when the file is not of that kind or has no size, which is reported.
std::optional<PlotFileHeader> read_plot_file_header(scanner& file, Dialogs& dialogs, const PlotFileKind& kind);

} // namespace quastell::plotout
