/*
 * Reads typed fields from a plot file on top of a scanner that splits it into words. Each field
 * first passes ipf_sep, which checks the separator before it and skips white space; then the token
 * is taken and converted. The outcome travels with the value as a FieldStatus, so callers can tell
 * a missing field from a zero. The functions at the end open a plot file and check its header with
 * the same reader.
 */
#include "plotout/console/field_reader.h"

#include "foundation/app/file_helpers.h"
#include "foundation/app/file_names.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/format.h"
#include "messages/plotting.h"
#include "plotout/console/workbench.h"

namespace quastell::plotout {
namespace {

constexpr Separators word_ends = " ,;\n";
constexpr Separators line_ends = "\n";
constexpr int text_size = 80;

} // namespace

// Words that are empty or start with something other than a letter are passed over, so this also
// skips the unread rest of a record.
std::optional<char> FieldReader::ipf_record_letter() {
    for (Field<std::string_view> next = word(After::any); next.was_read(); next = word(After::any))
        if (!next.value.empty() && is_letter(next.value.front()))
            return next.value.front();
    return std::nullopt;
}

FieldStatus FieldReader::ipf_sep(After rule) {
    // The values of After are the separator characters themselves, so the cast gives the character
    // to compare. The check concerns the separator that ended the previous word and has to come
    // before white space is skipped. On a mismatch the scanner does not move on.
    if (const char wanted = static_cast<char>(rule); rule != After::any && file_.scan_separator() != wanted) {
        file_.scan_error(STRFMT("%s: '%c' ('%s')", dialogs_.msg_get(msg::wrong_separator), file_.scan_separator(),
                                std::string_view(&wanted, 1)));
        return FieldStatus::wrong_separator;
    }
    return file_.scan_skip_white() ? FieldStatus::read : FieldStatus::end_of_file;
}

Field<std::string_view> FieldReader::word(After rule) {
    if (const FieldStatus status = ipf_sep(rule); status != FieldStatus::read)
        return {status};
    const std::optional<std::string_view> token = file_.scan_token(word_ends);
    return token ? Field<std::string_view>{FieldStatus::read, *token} : Field<std::string_view>{};
}

// The status says only that a word was there, not that it was a number; the same holds for the
// other numeric readers.
Field<int> FieldReader::ipf_short(After rule) {
    const auto [status, text] = word(rule);
    return {status, CVTATOI(text).value};
}

Field<int> FieldReader::ipf_ushort(After rule) {
    const auto [status, text] = word(rule);
    return {status, CVTATOU(text).value};
}

Field<std::int32_t> FieldReader::ipf_long(After rule) {
    const auto [status, text] = word(rule);
    return {status, CVTATOL(text).value};
}

Field<std::uint32_t> FieldReader::ipf_hex(After rule) {
    const auto [status, text] = word(rule);
    return {status, CVTATOLH(text).value};
}

Field<std::string> FieldReader::ipf_line(After rule) {
    if (const FieldStatus status = ipf_sep(rule); status != FieldStatus::read)
        return {status};
    const std::optional<std::string_view> line = file_.scan_token(line_ends, text_size);
    return line ? Field<std::string>{FieldStatus::read, std::string(*line)} : Field<std::string>{};
}

std::unique_ptr<scanner> open_plot_file(Dialogs& dialogs, std::string_view file_name) {
    show_text(STRFMT("%s  (%s)", dialogs.msg_get(msg::reading), file_name));
    std::unique_ptr<scanner> file = scan_open_mode(file_name, FileMode::binary);
    if (!file) {
        dialogs.show_msg(msg::file_not_found);
    } else if (file_newer(file_name, set_extension(file_name, ".ddf")) == FileAge::not_newer) {
        // This is only a warning: the file is returned and can still be plotted.
        dialogs.show_msg(msg::plot_file_is_stale);
        KBRDYTMO(reading_time);
    }
    return file;
}

std::optional<PlotFileHeader> read_plot_file_header(scanner& file, Dialogs& dialogs, const PlotFileKind& kind) {
    FieldReader fields(file, dialogs);
    // The first word of the file is read and dropped, since the header proper begins behind it.
    if (!file.scan_token(" \n")) {
        fields.report(msg::plot_file_ends_early);
        return std::nullopt;
    }
    const std::string magic = STRUPPER(fields.ipf_line().value);
    // The fields are read in the order of these initialisers, which must match the order in the
    // file: version, title, width, height. Single failures are not checked here, because a size
    // that could not be read stays 0 and is refused below.
    const PlotFileHeader header{.version = fields.ipf_short().value,
                                .title = fields.ipf_line().value,
                                .width = fields.ipf_long().value,
                                .height = fields.ipf_long().value};
    // The kind is checked first, since version and size mean nothing in a file of another kind.
    if (magic != kind.magic)
        dialogs.show_msg(kind.wrong_magic);
    else if (header.version < kind.first_version || header.version > kind.last_version)
        show_text(STRFMT("%s (V %d)", dialogs.msg_get(msg::unknown_version), header.version));
    else if (header.width <= 0 || header.height <= 0)
        dialogs.show_msg(msg::plot_file_ends_early);
    else
        return header;
    return std::nullopt;
}

} // namespace quastell::plotout
