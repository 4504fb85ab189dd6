// Dates as text. The flags and widths are those of STRFMT, and the letters, which are case-blind, are:
//
//     C year           Y year in two digits   O month number   M month name   D day   W weekday name
//     T hour, 0 to 23  H hour, 0 to 12        I minute         S second       P Midnight, AM, Noon or PM   Z zone
#pragma once

#include "foundation/support/time/calendar.h"

#include <span>
#include <string>
#include <string_view>

namespace quastell {

/// For example "%3.3M. %D, %C" gives "Jan. 5, 1992".
[[nodiscard]] std::string CALFMT(std::string_view format, CalendarTime time);

enum class CalendarNames {
    defaults = 0,  ///< Puts all four tables back.
    months = 1,    ///< 12 names.
    weekdays = 2,  ///< 7 names, Sunday first.
    day_times = 3, ///< The words for midnight, morning, noon and afternoon.
    zone = 4,      ///< 1 name.
};

/// Replaces a table of names by a copy of the given one. A name that it lacks is empty.
void CALFMTNAMES(CalendarNames kind, std::span<const std::string_view> names = {});

} // namespace quastell
