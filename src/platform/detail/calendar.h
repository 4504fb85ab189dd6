// Arithmetic on local dates, which know no time zone.
#pragma once

#include "platform/clock.h"

#include <cstdint>
#include <ctime>

namespace quastell::platform::detail {

constexpr std::int64_t milliseconds_per_hundredth = 10;

bool is_valid_date(int year, int month, int day);

/// Counted from 1 January 1970.
std::int64_t to_hundredths(const DateTime& moment);
DateTime from_hundredths(std::int64_t hundredths);

/// 0 is Sunday.
int day_of_week(const DateTime& moment);

/// Between the host's clock and its local time.
DateTime to_local(const std::timespec& host_time);
std::timespec from_local(const DateTime& moment);

} // namespace quastell::platform::detail
