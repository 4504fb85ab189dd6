/*
 * Reads a setup file into the parameter table, and rewrites it as a copy of the old file with the
 * current values put in. Both use the same line parser, so a faulty line stops either of them. The
 * copy keeps comments and settings unknown to the table, updates or drops the known ones, and
 * appends rows that need a line but have none. It goes to a temporary file first, and the table
 * counts as saved after that has replaced the old one.
 */
#include "setupedit/file/setup_file.h"

#include "foundation/app/file_helpers.h"
#include "foundation/app/scanner.h"
#include "foundation/app/tokens.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/files/replacement_file.h"

namespace quastell::setupedit {
namespace {

constexpr std::string_view temporary_setup_file = "TEMP.SET";

constexpr Separators name_ends = ";=\r\n";
// There is no '=' here, so `A=B=C` is read as the name A with the value `B=C`.
constexpr Separators value_ends = ";\r\n";
constexpr Separators line_ends = "\r\n";

struct Line {
    enum class Kind { setting, comment, faulty };

    Kind kind = Kind::faulty;
    int number = 0;
    std::string name;
    std::string text; ///< the value or the comment
};

std::string read_up_to(scanner& source, const Separators& ends) {
    return std::string(STRTRIM(source.scan_token_or_rest(ends).value_or("")));
}

Line read_setting(scanner& source, int number, std::string name) {
    std::string value = blank_to_underscore(read_up_to(source, value_ends));
    // A line such as `GRID =` is faulty. The rest of it stays unread, which does no harm because
    // both loops over the lines stop at a fault.
    if (name.empty() || value.empty())
        return {.number = number};
    // A comment behind a value is skipped, or it would be taken for a line of its own. It is lost
    // in the copy: `GRID = 50 ; fine` comes back as `GRID = 50`.
    if (source.scan_separator() == ';')
        read_up_to(source, line_ends);
    return {Line::Kind::setting, number, std::move(name), std::move(value)};
}

/// The next line that is not empty; nothing at the end of the file. Data that ends early is a faulty line, because a
/// copy of the file would lack the rest.
std::optional<Line> cfg_parse_line(scanner& source) {
    for (;;) {
        const int number = source.scan_line();
        const std::optional<std::string_view> token = source.scan_token_or_rest(name_ends);
        if (!token)
            return source.scan_end() == ScanEnd::end_of_file ? std::nullopt : std::optional(Line{.number = number});
        // Capitals are used from here on, so a setting that the table does not know is written
        // back with its name in capitals.
        std::string name = STRUPPER(STRTRIM(*token));
        if (source.scan_separator() == '=')
            return read_setting(source, number, std::move(name));
        // A name without '=' is a fault, not a comment. If there is no name either, the line is a
        // comment or empty, and an empty one sends the loop round again.
        if (!name.empty())
            return Line{.number = number};
        if (source.scan_separator() == ';')
            return Line{.kind = Line::Kind::comment, .number = number, .text = read_up_to(source, line_ends)};
    }
}

/// Gives the number of the faulty line at which it stopped, if any.
std::optional<int> cfg_read_lines(scanner& source, ParameterTable& table) {
    while (const std::optional<Line> line = cfg_parse_line(source)) {
        if (line->kind == Line::Kind::faulty)
            return line->number;
        // Names without a row are passed over. If a name occurs twice, the later value stays.
        table.cfg_take_value(line->name, line->text);
    }
    return std::nullopt;
}

/// The copy of a setup file that has the current values in it.
class UpdatedCopy {
public:
    UpdatedCopy(const ParameterTable& table, OutputFile& output)
        : table_(table), output_(output), written_(table.rows().size()) {}

    /// False after a faulty line, or when the disk is full.
    bool cfg_copy_lines(scanner& source) {
        while (const std::optional<Line> line = cfg_parse_line(source)) {
            if (line->kind == Line::Kind::faulty)
                return false;
            if (line->kind == Line::Kind::comment)
                cfg_put_comment(line->text);
            else if (const std::optional<std::size_t> index = table_.cfg_find_param(line->name))
                cfg_put_known(*index, true);
            else
                cfg_put_other(line->name, line->text);
        }
        // This must follow the loop, because the written_ marks are complete only when all lines
        // of the old file have been seen.
        cfg_append_changed();
        return output_.flush() && !disk_full(output_.path());
    }

private:
    // The comment was trimmed on reading, so the blank added here does not pile up from one copy
    // to the next.
    void cfg_put_comment(std::string_view comment) { output_.print(";%s \n", comment); }
    void cfg_put_other(std::string_view name, std::string_view value) { output_.print("%s = %s\n", name, value); }

    void cfg_put_known(std::size_t index, bool has_line) {
        // A line dropped here leaves its mark unset, so cfg_append_changed asks again with
        // has_line false. The answer is still no, since a missing line gives a row no further
        // reason to be written.
        if (!table_.needs_line(index, has_line))
            return;
        const std::string_view name = table_.rows()[index].name;
        cfg_put_other(name, table_.Fndvalue(name));
        written_[index] = true;
    }

    void cfg_append_changed() {
        for (std::size_t index = 0; index < written_.size(); ++index)
            if (!written_[index])
                cfg_put_known(index, false);
    }

    const ParameterTable& table_;
    OutputFile& output_;
    std::vector<bool> written_;
};

} // namespace

ReadOutcome cfg_read_setup(const SetupFile& file, ParameterTable& table) {
    const std::unique_ptr<scanner> source = scan_fopen(file.name);
    if (!source)
        return {};
    return {.found = true, .faulty_line = cfg_read_lines(*source, table)};
}

bool create_empty_setup(const SetupFile& file) {
    if (file_exists(file.name, Lookup::local_only))
        return false;
    std::optional<ReplacementFile> setup = ReplacementFile::create(file.name, FileMode::text, temporary_setup_file);
    if (!setup)
        return false;
    // A lone ';' is read as an empty comment, so the new file parses without a fault and changes
    // no value.
    setup->output().write(";\n");
    return setup->commit() == ReplaceResult::replaced;
}

WriteOutcome cfg_write_setup(const SetupFile& file, ParameterTable& table) {
    const std::unique_ptr<scanner> source = scan_fopen(file.name);
    if (!source)
        return WriteOutcome::no_setup_file;
    std::optional<ReplacementFile> setup = ReplacementFile::create(file.name, FileMode::text, temporary_setup_file);
    if (!setup)
        return WriteOutcome::no_temporary_file;
    // A copy that failed is not committed, because the second operand is then not evaluated; the
    // old file stays in place.
    if (!UpdatedCopy(table, setup->output()).cfg_copy_lines(*source) ||
        setup->commit_with_backup(file.setup_backup_file) != ReplaceResult::replaced)
        return WriteOutcome::failed;
    table.mark_saved();
    return WriteOutcome::written;
}

} // namespace quastell::setupedit
