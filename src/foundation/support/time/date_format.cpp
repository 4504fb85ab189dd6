/*
 * Turns a time into text by giving STRFMT a converter for the date letters, so that the format
 * itself is read there and not here. The words come from tables that CALFMTNAMES can replace or
 * put back, and a change affects later calls of CALFMT. The converter must be set before STRFMT
 * runs.
 */
#include "foundation/support/time/date_format.h"

#include "foundation/support/text/ascii.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/format.h"
#include "platform/process.h"

#include <array>

namespace quastell {
namespace {

struct NameTables {
    std::array<std::string, 12> months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 7> weekdays{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 4> day_times{"Midnight", "AM", "Noon", "PM"};
    std::array<std::string, 1> zone{"EST"};
};
platform::PerProcess<NameTables> tables;

constexpr int noon = 12;

void replace(std::span<std::string> table, std::span<const std::string_view> names) {
    // The table keeps its size: surplus names are ignored. The names are copied into its own
    // strings, so the caller's text need not outlive the call.
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = i < names.size() ? names[i] : "";
}

const std::string& day_time_word(const DateTime& local) {
    const bool begins_half_day = local.hour % noon == 0 && local.minute == 0;
    // The index is 0 at 0:00, 1 until noon, 2 at 12:00 and 3 after it. Seconds do not count, so
    // 12:00:59 is still Noon.
    return tables->day_times[(local.hour < noon ? 0 : 2) + (begins_half_day ? 0 : 1)];
}

std::string _CALFMTCONV(char letter, const DateTime& local, int weekday) {
    switch (to_upper(letter)) {
    case 'C':
        return CVTITOA(local.year);
    case 'Y':
        // The number carries no leading zero: 2005 gives 5, and any filling is left to the flags
        // and width of the format.
        return CVTITOA(local.year % 100);
    case 'O':
        return CVTITOA(local.month);
    case 'M':
        // The month must be 1 to 12 to stay inside the table, which the split time provides.
        return tables->months[local.month - 1];
    case 'D':
        return CVTITOA(local.day);
    case 'W':
        return tables->weekdays[weekday];
    case 'T':
        return CVTITOA(local.hour);
    case 'H':
        // Only hours above 12 are reduced: 13 gives 1, while midnight stays 0 and noon 12.
        return CVTITOA(local.hour > noon ? local.hour - noon : local.hour);
    case 'I':
        return CVTITOA(local.minute);
    case 'S':
        return CVTITOA(local.second);
    case 'P':
        return day_time_word(local);
    case 'Z':
        return tables->zone.front();
    case '\0':
        return "%";
    default:
        // An unknown letter comes out as it was written, with its own case and the percent sign in
        // front.
        return {'%', letter};
    }
}

} // namespace

std::string CALFMT(std::string_view format, CalendarTime time) {
    // The time is split once and captured by value, so every letter of the format describes the
    // same moment.
    _STRSETFMT([local = CALSPLIT(time), weekday = CALWKDAY(time)](std::string& out, const FormatItem& item) {
        out += _CALFMTCONV(item.letter, local, weekday);
    });
    return STRFMT(format);
}

void CALFMTNAMES(CalendarNames kind, std::span<const std::string_view> names) {
    switch (kind) {
    case CalendarNames::defaults:
        *tables = {};
        return;
    case CalendarNames::months:
        return replace(tables->months, names);
    case CalendarNames::weekdays:
        return replace(tables->weekdays, names);
    case CalendarNames::day_times:
        return replace(tables->day_times, names);
    case CalendarNames::zone:
        return replace(tables->zone, names);
    }
}

} // namespace quastell
