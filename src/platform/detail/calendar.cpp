/*
 * Converts between DateTime fields, a count of hundredths of a second and the host's timespec. The
 * count goes through the std::chrono calendar and takes the fields as they stand, while to_local
 * and from_local ask the C library for the host's time zone. A date is not checked on its way into
 * the count, so is_valid_date has to come first where the fields are in doubt.
 */
#include "platform/detail/calendar.h"

#include <chrono>

namespace quastell::platform::detail {
namespace {

using Hundredths = std::chrono::duration<std::int64_t, std::centi>;

constexpr int tm_first_year = 1900;
constexpr long nanoseconds_per_hundredth = 10'000'000;

std::chrono::year_month_day date_of(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

std::chrono::sys_days day_of(const DateTime& moment) {
    return date_of(moment.year, moment.month, moment.day);
}

} // namespace

bool is_valid_date(int year, int month, int day) {
    // The ranges come first because std::chrono::month and day hold only small numbers and may
    // wrap a large one into a valid one. ok() then settles the length of the month: 29 February
    // passes for 2000 and fails for 1900.
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && date_of(year, month, day).ok();
}

std::int64_t to_hundredths(const DateTime& moment) {
    const auto time = std::chrono::hours(moment.hour) + std::chrono::minutes(moment.minute) +
                      std::chrono::seconds(moment.second) + Hundredths(moment.hundredths);
    return Hundredths(day_of(moment).time_since_epoch() + time).count();
}

DateTime from_hundredths(std::int64_t hundredths) {
    // Rounds down, not toward zero: -1 gives 31 December 1969 and leaves 23:59:59.99, where
    // truncation would leave a negative time of day.
    const auto days = std::chrono::floor<std::chrono::days>(Hundredths(hundredths));
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    const std::chrono::hh_mm_ss time(Hundredths(hundredths) - days);
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = static_cast<int>(time.hours().count()),
            .minute = static_cast<int>(time.minutes().count()),
            .second = static_cast<int>(time.seconds().count()),
            .hundredths = static_cast<int>(time.subseconds().count())};
}

int day_of_week(const DateTime& moment) {
    return static_cast<int>(std::chrono::weekday(day_of(moment)).c_encoding());
}

DateTime to_local(const std::timespec& host_time) {
    std::tm fields{};
    if (localtime_r(&host_time.tv_sec, &fields) == nullptr)
        return {};
    // Hundredths are cut off, not rounded: 129,999,999 nanoseconds give 12.
    return {.year = fields.tm_year + tm_first_year,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .hundredths = static_cast<int>(host_time.tv_nsec / nanoseconds_per_hundredth)};
}

std::timespec from_local(const DateTime& moment) {
    // With -1 for tm_isdst, mktime finds out by itself whether daylight saving time applies on
    // that date.
    std::tm fields{.tm_sec = moment.second,
                   .tm_min = moment.minute,
                   .tm_hour = moment.hour,
                   .tm_mday = moment.day,
                   .tm_mon = moment.month - 1,
                   .tm_year = moment.year - tm_first_year,
                   .tm_isdst = -1};
    return {.tv_sec = std::mktime(&fields), .tv_nsec = moment.hundredths * nanoseconds_per_hundredth};
}

} // namespace quastell::platform::detail
