// Calendar time and its fields. Every fourth year is a leap year, which is exact from 1901 to 2099.
#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace quastell {

/// Seconds since 1 January 1970 00:00 on the reference clock, which is local time plus the time-zone offset.
using CalendarTime = std::int64_t;

/// The calendar counts whole seconds, and leaves its hundredths aside.
using platform::DateTime;

/// The first field that is wrong.
enum class CalendarError { none = 0, year = 1, month = 2, day = 3, hour = 4, minute = 5, second = 6 };

struct JoinedTime {
    CalendarTime time = 0;
    CalendarError error = CalendarError::none;

    CalendarError CALERR() const { return error; }
};

/// The year is 1902 to 2037, years since 1900 (2 to 137), or 0 and 1 for 2000 and 2001; any other counts as 1970.
/// A time is computed whatever the error.
[[nodiscard]] JoinedTime CALJOIN(const DateTime& local);

/// For a reading of the clock or a file's time stamp, whose year is given in full and may lie beyond 2037.
[[nodiscard]] CalendarTime calendar_time_of(const DateTime& moment);

/// The year comes in full.
[[nodiscard]] DateTime CALSPLIT(CalendarTime time);

[[nodiscard]] int CALMTHLEN(int month, int year);

/// The days of the year before the first of the month; month 13 gives the length of the year.
[[nodiscard]] int _CALMTHDAYS(int month, int year);

/// The local day of the week, 0 for Sunday to 6 for Saturday.
[[nodiscard]] int CALWKDAY(CalendarTime time);

/// The days from Monday to Friday from the first time up to, not including, the second; negative when going back.
[[nodiscard]] int CALNWORK(CalendarTime first, CalendarTime second);

/// Sets the time-zone offset, 300 minutes at start, and gives the previous one.
int CALTIMEZONE(int minutes);

} // namespace quastell
