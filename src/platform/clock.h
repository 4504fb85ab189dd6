// The date and time as the program sees them, and the two kinds of waiting.
#pragma once

#include <cstdint>

namespace quastell::platform {

/// A local date and time.
struct DateTime {
    int year = 1980;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int hundredths = 0;

    bool operator==(const DateTime&) const = default;
};

DateTime local_time();

/// Hundredths of a second since some fixed moment, for time-outs. No change of the date or the time moves it.
std::int64_t steady_hundredths();

/// Changes the date for this process alone. False, and no change, for a date that DOS refuses.
bool set_date(int year, int month, int day);

/// Lets a person read the screen or hear a tone; takes no time when standard output is not a terminal.
void pause(std::int32_t hundredths);

/// Gives a device time; always takes that long.
void device_delay(std::int32_t hundredths);

/// A date and time packed as in a DOS directory entry, to two seconds.
struct DosStamp {
    std::uint16_t date = 0; ///< (year - 1980) * 512 + month * 32 + day
    std::uint16_t time = 0; ///< hour * 2048 + minute * 32 + second / 2

    bool operator==(const DosStamp&) const = default;
};

/// Years outside 1980 to 2107 become the nearest moment that a stamp can hold.
DosStamp pack(const DateTime& moment);
DateTime unpack(DosStamp stamp);

} // namespace quastell::platform
