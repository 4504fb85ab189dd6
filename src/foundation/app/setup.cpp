#include "foundation/app/setup.h"

#include "foundation/app/tokens.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/standard_output.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr std::size_t significant_letters = 5;
constexpr std::size_t bit_positions = 20;
constexpr std::size_t first_bit = 12;
constexpr int missing_file_pause = 100;
constexpr int skipped_line_size = 255;

constexpr Separators statement_separators = "=;\n";
constexpr Separators line_end = "\n";
constexpr std::string_view list_separators = "_,;\n";

/// Stores a value in a variable of any type.
struct Assignment {
    std::string_view value;
    bool allows_hexadecimal;

    void operator()(setup_keyword::Ignored) const {}
    void operator()(setup_keyword::Text row) const { *row.text = value.substr(0, row.size); }
    void operator()(setup_keyword::Letter row) const { *row.letter = value.empty() ? '\0' : to_upper(value.front()); }
    void operator()(setup_keyword::Int row) const { *row.number = short_number(); }
    void operator()(setup_keyword::Flag row) const { *row.flag = short_number() != 0; }

    void operator()(setup_keyword::Long row) const {
        const auto decimal = CVTATOL(value);
        *row.number = is_final(decimal) ? decimal.value : wrap32(CVTATOLH(value).value);
    }

    void operator()(setup_keyword::Bits row) const {
        *row.bits = 0;
        for (std::size_t position = 0; position < std::min(value.size(), bit_positions); ++position)
            *row.bits |= std::uint32_t{value[position] == '+'} << (first_bit + position);
    }

    void operator()(setup_keyword::List row) const {
        std::string_view rest = value;
        for (int& number : row.numbers) {
            rest.remove_prefix(std::min(rest.find_first_not_of(list_separators), rest.size()));
            const auto item = STRTOKEN(rest, list_separators);
            number = item ? CVTATOI(item->text).value : 0;
        }
    }

    int short_number() const {
        const auto decimal = CVTATOI(value);
        return is_final(decimal) ? decimal.value : wrap16(CVTATOH(value).value);
    }

    bool is_final(const ConversionStatus& decimal) const { return decimal.CVT_ISDONE() || !allows_hexadecimal; }
};

const setup_keyword* find_row(std::span<const setup_keyword> table, std::string_view keyword) {
    const auto row = std::find_if(table.begin(), table.end(), [&](const setup_keyword& candidate) {
        return equal_ignoring_case(std::string_view(candidate.name).substr(0, significant_letters),
                                   keyword.substr(0, significant_letters));
    });
    return row == table.end() ? nullptr : &*row;
}

SetupResult fault_under(SetupReport report) {
    return report == SetupReport::faults ? SetupResult::faulty : SetupResult::ok;
}

} // namespace

setup_keyword setup_text(std::string_view name, std::string& text, std::size_t size) {
    return {std::string(name), setup_keyword::Text{&text, size}};
}

setup_keyword setup_path(std::string_view name, std::string& path) {
    return setup_text(name, path, std::string::npos);
}

setup_keyword setup_letter(std::string_view name, char& letter) {
    return {std::string(name), setup_keyword::Letter{&letter}};
}

setup_keyword setup_int(std::string_view name, int& number) {
    return {std::string(name), setup_keyword::Int{&number}};
}

setup_keyword setup_flag(std::string_view name, bool& flag) {
    return {std::string(name), setup_keyword::Flag{&flag}};
}

setup_keyword setup_long(std::string_view name, std::int32_t& number) {
    return {std::string(name), setup_keyword::Long{&number}};
}

setup_keyword setup_bits(std::string_view name, std::uint32_t& bits) {
    return {std::string(name), setup_keyword::Bits{&bits}};
}

setup_keyword setup_list(std::string_view name, std::span<int> numbers) {
    return {std::string(name), setup_keyword::List{numbers}};
}

setup_keyword setup_ignored(std::string_view name) {
    return {std::string(name), setup_keyword::Ignored{}};
}

void setup_error_report(scanner& source, std::string_view message) {
    source.scan_error(message);
}

void setup_skip_line(scanner& source) {
    if (source.scan_separator() != '\n')
        source.scan_token_or_rest(line_end, skipped_line_size);
}

SetupResult SetupReader::setup_scan(std::string_view file_name, std::span<const setup_keyword> table,
                                    SetupReport report) const {
    const ScanDialect scanning = dialect_ == SetupDialect::standard ? ScanDialect::standard : ScanDialect::line_bound;
    if (const auto source = scan_open(file_name, {.dialect = scanning}))
        return read_statements(*source, table, report);
    VDSPSSTD("\rSETUP-file %s not found ", file_name);
    SYWAIT(missing_file_pause);
    return fault_under(report);
}

SetupResult SetupReader::read_statements(scanner& source, std::span<const setup_keyword> table,
                                         SetupReport report) const {
    SetupResult result = SetupResult::ok;
    const setup_keyword* pending = nullptr;
    while (const auto token = source.scan_token_or_rest(statement_separators)) {
        const std::string word = blank_to_underscore(*token);
        if (pending) {
            setup_assign(source, std::exchange(pending, nullptr), word);
        } else if (source.scan_separator() == '=' && !(pending = find_row(table, word))) {
            if (report == SetupReport::faults)
                report_error_(source, "Unknown keyword");
            result = fault_under(report);
            setup_skip_line(source);
        }
        if (source.scan_separator() == ';')
            setup_skip_line(source);
    }
    return source.scan_end() == ScanEnd::read_error ? fault_under(report) : result;
}

void SetupReader::setup_assign(scanner& source, const setup_keyword* row, std::string_view value) const {
    if (!row)
        return;
    const bool standard = dialect_ == SetupDialect::standard;
    if (standard || !std::holds_alternative<setup_keyword::List>(row->variable))
        std::visit(Assignment{.value = value, .allows_hexadecimal = standard}, row->variable);
    else
        report_error_(source, "Illegal type for this keyword");
}

SetupResult setup_scan(std::string_view file_name, std::span<const setup_keyword> table, SetupReport report) {
    return SetupReader().setup_scan(file_name, table, report);
}

} // namespace quastell
