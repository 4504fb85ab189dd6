/*
 * Converts between local dates and a count of seconds by way of whole days since the start of
 * 1970. Joining adds the zone offset and splitting takes it off, so a change through CALTIMEZONE
 * between the two shifts the result. Month lengths, year lengths and the check of the day all rest
 * on one table of days before each month.
 */
#include "foundation/support/time/calendar.h"

#include "foundation/support/core/integers.h"
#include "platform/process.h"

#include <algorithm>
#include <optional>

namespace quastell {
namespace {

constexpr int epoch_year = 1970;
constexpr int weekday_of_epoch = 4;
constexpr int sunday = 0;
constexpr int days_per_week = 7;
constexpr int working_days_per_week = 5;
constexpr int days_in_four_years = 1461;
constexpr std::int64_t seconds_per_day = 86400;
constexpr int february = 2;
constexpr int whole_year = 13;
constexpr int days_before_month[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

struct TimeZone {
    int minutes = 300;
};
platform::PerProcess<TimeZone> zone;

constexpr bool within(int value, int low, int high) {
    return value >= low && value <= high;
}

// Works on years since 1900 too, because 1900 is divisible by 4: 92 and 1992 give the same answer.
// Callers that pass `local.year` unexpanded rely on this.
constexpr bool is_leap_year(int year) {
    return year % 4 == 0;
}

std::optional<int> full_year(int year) {
    if (within(year, 1902, 2037))
        return year;
    if (within(year, 2, 137))
        return 1900 + year;
    if (within(year, 0, 1))
        return 2000 + year;
    return std::nullopt;
}

CalendarError first_error(const DateTime& local) {
    if (!full_year(local.year))
        return CalendarError::year;
    if (!within(local.month, 1, 12))
        return CalendarError::month;
    if (!within(local.day, 1, CALMTHLEN(local.month, local.year)))
        return CalendarError::day;
    if (!within(local.hour, 0, 23))
        return CalendarError::hour;
    if (!within(local.minute, 0, 59))
        return CalendarError::minute;
    return within(local.second, 0, 59) ? CalendarError::none : CalendarError::second;
}

constexpr std::int64_t days_from_epoch_to(std::int64_t year) {
    // (year - 1) / 4 counts the leap days before the year: 1973 gives 3 * 365 + 493 - 492 = 1096
    // days.
    return (year - epoch_year) * 365 + (year - 1) / 4 - (epoch_year - 1) / 4;
}

CalendarTime time_in_year(int year, const DateTime& local) {
    const std::int64_t days = days_from_epoch_to(year) + _CALMTHDAYS(local.month, local.year) + local.day - 1;
    const std::int64_t minutes = (days * 24 + local.hour) * 60 + local.minute + zone->minutes;
    return minutes * 60 + local.second;
}

std::int64_t local_seconds(CalendarTime time) {
    return time - std::int64_t{zone->minutes} * 60;
}

/// The part of a week's remainder that falls on working days, given the weekday it starts from.
int working_days_in(int rest, int weekday) {
    // A starting Sunday counts as a day going forward but not going back, which the tests of the
    // end below cannot tell apart.
    if (weekday == sunday)
        return rest - (rest > 0) + (rest < 0);
    // Friday, 5, plus 3 ends at 8, past both Saturday and Sunday, and leaves 1. Going back, an end
    // of 0 takes in Sunday and a lower one Saturday as well: Monday, 1, minus 3 leaves -1.
    const int end = weekday + rest;
    return rest + (end <= 0) + (end < 0) - (end >= days_per_week) - (end > days_per_week);
}

} // namespace

int _CALMTHDAYS(int month, int year) {
    month = std::clamp(month, 1, whole_year);
    return days_before_month[month - 1] + (month > february && is_leap_year(year));
}

int CALMTHLEN(int month, int year) {
    return within(month, 1, 12) ? _CALMTHDAYS(month + 1, year) - _CALMTHDAYS(month, year) : 0;
}

JoinedTime CALJOIN(const DateTime& local) {
    return {wrap32(time_in_year(full_year(local.year).value_or(epoch_year), local)), first_error(local)};
}

CalendarTime calendar_time_of(const DateTime& moment) {
    return time_in_year(moment.year, moment);
}

DateTime CALSPLIT(CalendarTime time) {
    const std::int64_t days = floor_div(local_seconds(time), seconds_per_day);
    const int second = wrap32(floor_mod(local_seconds(time), seconds_per_day));
    DateTime local{.hour = second / 3600, .minute = second / 60 % 60, .second = second % 60};

    // Blocks of four years start in 1970, and earlier days fall in earlier blocks. Day 1096 lies
    // past 365, 365 and 366 days, so the first loop ends at 1973 with 0 left.
    local.year = epoch_year + 4 * wrap32(floor_div(days, days_in_four_years));
    int day = wrap32(floor_mod(days, days_in_four_years));
    while (day >= _CALMTHDAYS(whole_year, local.year))
        day -= _CALMTHDAYS(whole_year, local.year++);
    while (day >= _CALMTHDAYS(local.month + 1, local.year))
        ++local.month;
    local.day = day - _CALMTHDAYS(local.month, local.year) + 1;
    return local;
}

int CALWKDAY(CalendarTime time) {
    return wrap32(floor_mod(floor_div(local_seconds(time), seconds_per_day) + weekday_of_epoch, days_per_week));
}

int CALNWORK(CalendarTime first, CalendarTime second) {
    // Division drops part days, and quotient and remainder share one sign. Ten days from a Friday
    // give 5 for the full week and 1 for the three days left.
    const int days = wrap32((second - first) / seconds_per_day);
    return days / days_per_week * working_days_per_week + working_days_in(days % days_per_week, CALWKDAY(first));
}

int CALTIMEZONE(int minutes) {
    const int previous = zone->minutes;
    zone->minutes = wrap16(minutes);
    return previous;
}

} // namespace quastell
