/*
 * Loads a sheet in two passes over its file. `sch_read` first looks for the reference to a
 * hierarchy file and lets the host accept or refuse it, then opens the file again and hands each
 * record to the reader for its letter. The readers report trouble by throwing, which `sch_read`
 * turns into a status and `sch_load` into a message. State passes between records through the
 * sheet: the header sets the version by which later records are read.
 */
#include "schematic/file/sheet_reader.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "schematic/file/record_readers.h"
#include "schematic/file/symbol_reader.h"

namespace quastell::schematic {
namespace {

constexpr char end_mark = '*';
constexpr int old_attributes_question = 156;
constexpr Separators semicolon = ";";

void ask_about_old_attributes(Sheet& sheet) {
    constexpr char yes = 'Y';
    // No answer counts as yes, so only an N in either case has the old attributes converted.
    sheet.old_attr_as_is = to_upper(sheet.host.ask_yes_no(old_attributes_question, yes).value_or(yes)) != 'N';
}

// The `P` record replaces `sheet.version`, which the cases for attributes, components and symbols
// pass on. Records ahead of it are read by the rules of `first_version`, set in `sch_read`.
void read_record(Sheet& sheet, scanner& source, char letter) {
    switch (letter) {
    case 'A':
        return attr_record_read(source, read_rules(sheet, sheet.version), sheet.attributes);
    case 'C':
        return comp_read(sheet, source, sheet.version);
    case 'L':
        return lines_read(source, sheet.traces);
    case 'P':
        return sch_header_read(sheet, source);
    case 'R':
        return; // sch_find_ref has read it
    case 'S':
        return sym_read_record(sheet, source, sheet.version);
    case 'V':
        return pad_read_v(source, sheet.pads);
    case 'X':
        return text_read(source, sheet.texts);
    default:
        throw ReadError{ReadStatus::bad_field};
    }
}

void read_records(Sheet& sheet, scanner& source) {
    // A second '*' right behind the first ends the file properly. Running out of data without it
    // is an error, even when all records before were good.
    while (const std::optional<char> letter = next_record_letter(source)) {
        if (*letter == end_mark)
            return;
        read_record(sheet, source, *letter);
    }
    throw ReadError{ReadStatus::end_of_file};
}

bool find_record(scanner& source, char sought) {
    std::optional<char> letter;
    do {
        // Stops at the end mark as well, so nothing behind it is found. At the end of the data
        // `letter` is empty, which compares unequal to `sought`.
        letter = next_record_letter(source);
    } while (letter && letter != sought && letter != end_mark);
    return letter == sought;
}

void sch_error_report(Host& host, ReadStatus status, std::string_view path) {
    host.report_failure(STRFMT("Error (%d) while reading .SCH file '%s'", static_cast<int>(status), path));
}

} // namespace

FileVersion sch_version_read(scanner& source) {
    const FileVersion version{read_signed(source, blank), read_signed(source, blank_or_line_end)};
    // Thrown before the rest of the header is read, as a later version may lay it out differently.
    if (version > current_version)
        throw ReadError{ReadStatus::too_new};
    return version;
}

SheetHeader sch_header_parse(scanner& source) {
    SheetHeader header{.tag = std::string(sch_read_field(source, blank_or_line_end, longest_tag))};
    header.version = sch_version_read(source);
    if (header.version.has_model_stamp())
        header.model_stamp = read_long(source, blank_or_line_end);
    header.corners.min = {read_signed(source, comma), read_signed(source, comma)};
    header.corners.max = {read_signed(source, comma), read_signed(source, comma)};
    if (header.version.has_early_layout())
        read_signed(source, comma);
    // Undoes the wrapping of a signed number: -5 arrives from `read_unsigned` as 65531 and becomes
    // -5 again.
    header.grid = wrap16(read_unsigned(source, semicolon));
    return header;
}

void sch_header_read(Sheet& sheet, scanner& source) {
    // The whole header is parsed before anything is assigned, so a bad one leaves the sheet's
    // fields unchanged.
    const SheetHeader header = sch_header_parse(source);
    sheet.settings.customer = header.tag;
    sheet.version = header.version;
    sheet.model_stamp = header.model_stamp;
    sheet.corners = header.corners;
    sheet.grid.grid_set(header.grid);
    if (header.version.has_cell_sized_attributes() && !sheet.old_version_no_ask)
        ask_about_old_attributes(sheet);
}

std::string sch_find_ref(std::string_view path, const Settings& settings) {
    const std::unique_ptr<scanner> source = scan_fopen(path);
    if (!source || !find_record(*source, 'R'))
        return {};
    // The letter has just been consumed, and the name may stand some way behind it. A missing
    // file, record or name each give an empty string.
    source->scan_skip_white();
    const std::optional<std::string_view> name = source->scan_token(blank_or_line_end);
    return name ? set_extension(make_path(*name, settings.schematic_path), ".hdf") : std::string();
}

ReadStatus sch_read(Sheet& sheet, std::string_view path) {
    sheet.version = first_version;
    // Done before the host is asked and before the file is opened for reading, so the sheet does
    // not get its former state back after `refused` or `not_found`.
    sch_clear(sheet);
    sheet.hierarchy_file = sch_find_ref(path, sheet.settings);
    if (!sheet.host.ask_load_name(sheet.hierarchy_file))
        return ReadStatus::refused;
    const std::unique_ptr<scanner> source = scan_fopen(path);
    if (!source)
        return ReadStatus::not_found;
    // Records read before an error stay on the sheet; the status alone tells that it is
    // incomplete.
    return read_status_of([&] { read_records(sheet, *source); });
}

ReadStatus sch_load(Sheet& sheet, std::string_view path) {
    const ReadStatus status = sch_read(sheet, path);
    // The three record errors share a message with the number in it, -2 for a bad field. `refused`
    // goes back to the caller without a report.
    if (is_record_error(status))
        sch_error_report(sheet.host, status, path);
    else if (status == ReadStatus::not_found)
        sheet.host.report_failure(STRFMT("   File not found: '%s'", path));
    else if (status == ReadStatus::too_new)
        sheet.host.report_failure("   Incorrect .sch version");
    return status;
}

} // namespace quastell::schematic
