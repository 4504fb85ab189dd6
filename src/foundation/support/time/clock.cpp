/*
 * Reads and sets the date and time through the platform layer and keeps two things between calls.
 * CALNOW stores the hundredths that its whole seconds leave out, for _CALCSECS to give afterwards.
 * _TMRDAYFIX stores its last reading and compares it with the next to catch a midnight that the
 * date missed.
 */
#include "foundation/support/time/clock.h"

#include "platform/clock.h"
#include "platform/process.h"

namespace quastell {
namespace {

constexpr std::int32_t hundredths_per_half_day = 12 * 60 * 60 * 100;

struct ClockState {
    int hundredths_of_last_reading = 0;
    DateTime last_seen;
};
platform::PerProcess<ClockState> state;

Date date_of(const DateTime& moment) {
    return {moment.year, moment.month, moment.day};
}

std::int32_t hundredths_since_midnight(const DateTime& moment) {
    return ((moment.hour * 60 + moment.minute) * 60 + moment.second) * 100 + moment.hundredths;
}

} // namespace

Date SYDTGET() {
    return date_of(platform::local_time());
}

void SYDTSET(const Date& date) {
    platform::set_date(date.year, date.month, date.day);
}

TimeOfDay SYTIMGET() {
    const DateTime now = platform::local_time();
    return {now.hour, now.minute, now.second, now.hundredths};
}

std::int32_t SYTICGET() {
    return hundredths_since_midnight(platform::local_time());
}

CalendarTime CALNOW() {
    const DateTime now = platform::local_time();
    state->hundredths_of_last_reading = now.hundredths;
    return calendar_time_of(now);
}

int _CALCSECS() {
    return state->hundredths_of_last_reading;
}

void _TMRDAYFIX() {
    DateTime now = platform::local_time();
    // A smaller step back is a clock being corrected, or the end of summer time.
    const bool passed_midnight =
        hundredths_since_midnight(state->last_seen) - hundredths_since_midnight(now) > hundredths_per_half_day;
    // From 23:59 to 00:01 the count falls from 8634000 to 6000, more than half a day. A date that
    // has already changed is left alone, or it would advance twice.
    if (passed_midnight && date_of(now) == date_of(state->last_seen)) {
        SYDTSET({now.year, now.month, now.day + 1});
        now = platform::local_time();
    }
    state->last_seen = now;
}

} // namespace quastell
