// The date and the time of day as DOS gives them.
#pragma once

#include "foundation/support/time/calendar.h"

#include <cstdint>

namespace quastell {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;

    bool operator==(const Date&) const = default;
};

struct TimeOfDay {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int hundredths = 0;

    bool operator==(const TimeOfDay&) const = default;
};

[[nodiscard]] Date SYDTGET();

/// Sets the date that this process sees, never the host's. A date that does not exist changes nothing.
void SYDTSET(const Date& date);

[[nodiscard]] TimeOfDay SYTIMGET();

/// Hundredths of a second since midnight.
[[nodiscard]] std::int32_t SYTICGET();

CalendarTime CALNOW();

/// The hundredths of the second that `CALNOW` last gave.
[[nodiscard]] int _CALCSECS();

/// Moves the date on when midnight has passed since the last call and DOS has not noticed.
void _TMRDAYFIX();

} // namespace quastell
