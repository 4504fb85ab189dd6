/*
 * Reads and writes the drill settings as ten lines with one value each. Nothing but its place
 * tells what a value means, so `read_drs` and `write_drs` must keep the same order. A number out
 * of range makes the whole reading fail, and no partly filled settings are returned.
 */
#include "postproc/drill/drill_settings.h"

#include "foundation/app/scanner.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/convert.h"

namespace quastell::nemet {
namespace {

constexpr Separators line_end = "\r\n";

/// With a terminator, so the file holds one character less than can be typed.
constexpr int stored_string_size = 15;

/// A number that the file lacks is 0.
bool read_number(scanner& file, int low, int high, int& value) {
    // A missing number is then held against the range: a flag becomes off, but a missing count of
    // digits fails, as 0 is below `fewest_digits`.
    file.scan_skip_white();
    const Converted<int> number = CVTATOI(file.scan_token_or_rest(line_end).value_or("0"));
    // Stored even when it is refused, so callers must go by the result.
    value = number.value;
    return !number.error && !number.wrapped && value >= low && value <= high;
}

bool read_flag(scanner& file, bool& flag) {
    int value = 0;
    const bool sound = read_number(file, 0, 1, value);
    flag = value != 0;
    return sound;
}

std::string read_string(scanner& file) {
    return std::string(file.scan_token_or_rest(line_end, stored_string_size).value_or(""));
}

bool read_number_format(scanner& file, DrillSettings& settings) {
    // The chain ends at the first bad value, which leaves the scanner there.
    return read_flag(file, settings.metric) && read_number(file, fewest_digits, most_digits, settings.digits) &&
           read_number(file, fewest_decimals, most_decimals, settings.decimals) &&
           read_flag(file, settings.leading_zeros) && read_flag(file, settings.absolute) &&
           read_flag(file, settings.decimal_point);
}

} // namespace

std::string DrillSettings::coordinate_format() const {
    // `digits` includes the decimals: 5 with 3 decimals and no point gives "NNDDD".
    return STRNZSET(digits - decimals, 'N') + (decimal_point ? "." : "") + STRNZSET(decimals, 'D');
}

std::optional<DrillSettings> read_drs(scanner& file) {
    DrillSettings settings;
    if (!read_number_format(file, settings))
        return std::nullopt;
    settings.start_string = read_string(file);
    settings.end_string = read_string(file);
    const bool sound = read_flag(file, settings.iso_code) && read_flag(file, settings.skip);
    // Asked for at the end, because after a read error the missing values could pass for flags
    // that are off and empty strings.
    if (!sound || file.scan_end() == ScanEnd::read_error)
        return std::nullopt;
    return settings;
}

void write_drs(OutputFile& file, const DrillSettings& settings) {
    file.print("%d\n%d\n%d\n", int{settings.metric}, settings.digits, settings.decimals);
    file.print("%d\n%d\n%d\n", int{settings.leading_zeros}, int{settings.absolute}, int{settings.decimal_point});
    file.print("%s\n%s\n", settings.start_string, settings.end_string);
    file.print("%d\n%d\n", int{settings.iso_code}, int{settings.skip});
}

} // namespace quastell::nemet
