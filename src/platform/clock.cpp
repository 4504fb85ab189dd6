/*
 * Gives the program its date and time, its waits, and the packing of DOS stamps. `set_date` stores
 * only a distance from the machine's date, which `local_time` adds to each reading, so the clock
 * runs on and the machine's own date stays.
 */
#include "platform/clock.h"

#include "platform/detail/calendar.h"
#include "platform/detail/session.h"

namespace quastell::platform {
namespace {

constexpr int first_dos_year = 1980;
constexpr int last_settable_year = 2099;
constexpr DateTime last_stamp = {.year = 2107, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 58};

/// How far the process's date is from the machine's, in hundredths.
PerProcess<std::int64_t, Layer::platform> date_shift;

} // namespace

DateTime local_time() {
    const DateTime now = machine().now();
    return *date_shift == 0 ? now : detail::from_hundredths(detail::to_hundredths(now) + *date_shift);
}

std::int64_t steady_hundredths() {
    return machine().milliseconds() / detail::milliseconds_per_hundredth;
}

bool set_date(int year, int month, int day) {
    if (year < first_dos_year || year > last_settable_year || !detail::is_valid_date(year, month, day))
        return false;
    // Both dates count from midnight, so the shift is whole days and the time of day is kept: two
    // days ahead is 17,280,000. It starts from the machine's date, so repeated calls do not add
    // up.
    const DateTime now = machine().now();
    *date_shift = detail::to_hundredths({year, month, day}) - detail::to_hundredths({now.year, now.month, now.day});
    return true;
}

void pause(std::int32_t hundredths) {
    if (machine().is_watched())
        device_delay(hundredths);
}

void device_delay(std::int32_t hundredths) {
    if (hundredths <= 0)
        return;
    // Comes before the sleep, so that the latest output is visible during the wait.
    detail::show_screen();
    machine().sleep(hundredths * detail::milliseconds_per_hundredth);
}

DosStamp pack(const DateTime& moment) {
    // The year has 7 bits, which end at 1980 + 127 = 2107.
    const DateTime held = moment.year < first_dos_year    ? DateTime{}
                          : moment.year > last_stamp.year ? last_stamp
                                                          : moment;
    // 10 March 1995 gives 15 * 512 + 3 * 32 + 10 = 7786. The halved seconds lose the odd one: 31
    // is stored as 15 and unpacked as 30.
    return {.date = static_cast<std::uint16_t>((held.year - first_dos_year) << 9 | held.month << 5 | held.day),
            .time = static_cast<std::uint16_t>(held.hour << 11 | held.minute << 5 | held.second / 2)};
}

DateTime unpack(DosStamp stamp) {
    return {.year = first_dos_year + (stamp.date >> 9),
            .month = stamp.date >> 5 & 0x0F,
            .day = stamp.date & 0x1F,
            .hour = stamp.time >> 11,
            .minute = stamp.time >> 5 & 0x3F,
            .second = (stamp.time & 0x1F) * 2};
}

} // namespace quastell::platform
