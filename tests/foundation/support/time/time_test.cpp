/*
 * Checks calendar arithmetic, date formatting, the clock, timers, waits and tones on a scripted
 * machine, so that no result hangs on the real time. A test sets or advances the machine's clock,
 * calls the library and compares what comes back, or reads how many hundredths the machine says
 * have passed. The calendar tests take local time to lie 300 minutes behind UTC until a test
 * changes the zone.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/time/clock.h"
#include "foundation/support/time/date_format.h"
#include "foundation/support/time/timer.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <ctime>

namespace quastell {
namespace {

constexpr int one_day = 86400;

class Time : public testing::Test {
protected:
    platform::ScriptedMachine machine;
};

TEST_F(Time, TheCalendarAgreesWithTheCLibraryFrom1902To2037) {
    const std::time_t last = CALJOIN({2037, 12, 31, 23, 59, 59}).time;
    // The extra 3607 seconds move the time of day on by 1:00:07 at each step, so the days are
    // sampled at changing hours, minutes and seconds instead of always at midnight.
    for (std::time_t time = CALJOIN({1902, 1, 1}).time; time <= last; time += one_day + 3607) {
        // Taking off the 300 minutes first lets gmtime, which knows no zone, yield the local
        // fields without depending on the zone of the host.
        const std::time_t local = time - 300 * 60;
        const std::tm fields = *std::gmtime(&local);
        const DateTime expected{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                fields.tm_hour,        fields.tm_min,     fields.tm_sec};
        const auto calendar_time = static_cast<CalendarTime>(time);
        ASSERT_EQ(CALSPLIT(calendar_time), expected) << time;
        ASSERT_EQ(CALJOIN(expected).time, time);
        ASSERT_EQ(CALJOIN(expected).CALERR(), CalendarError::none) << time;
        ASSERT_EQ(CALWKDAY(calendar_time), fields.tm_wday) << time;
    }
}

TEST_F(Time, TheClockAndTimeStampsGoOnAfter2037) {
    machine.set_time({2040, 2, 29, 23, 59, 58});
    EXPECT_EQ(CALFMT("%W %3.3M. %D, %C %T:%I:%S", CALNOW()), "Wednesday Feb. 29, 2040 23:59:58");
    machine.write_file("plot", "");
    ASSERT_TRUE(DOSSETFTIME("plot", CALNOW()));
    EXPECT_EQ(DOSGETFTIME("plot"), CALNOW());
    EXPECT_GT(CALNOW(), CALJOIN({2037, 12, 31}).time);
}

TEST_F(Time, ShortYearsAndTheZoneAreUnderstood) {
    // A year below 100 is completed to a full one: 92 becomes 1992 and 1 becomes 2001, but 2
    // already becomes 1902, the first year of the calendar test above.
    EXPECT_EQ(CALJOIN({92, 2, 29}).time, CALJOIN({1992, 2, 29}).time);
    EXPECT_EQ(CALJOIN({1, 3, 1}).time, CALJOIN({2001, 3, 1}).time);
    EXPECT_EQ(CALJOIN({2, 3, 1}).time, CALJOIN({1902, 3, 1}).time);
    // The call returns the zone it replaces. With -60 in force local midnight comes an hour before
    // midnight UTC, hence -3600 below, and the weekday is still that of the local date, Thursday
    // (4).
    EXPECT_EQ(CALTIMEZONE(-60), 300);
    EXPECT_EQ(CALJOIN({1970, 1, 1}).time, -3600);
    EXPECT_EQ(CALWKDAY(-3600), 4);
}

TEST_F(Time, JoiningNamesTheFirstWrongField) {
    using enum CalendarError;
    // Several entries have more than one wrong field, which pins the order of checking from year
    // down to second. In {1991, 2, 29, 24} both the day, as 1991 is no leap year, and the hour are
    // wrong, and the day is named.
    const std::pair<DateTime, CalendarError> cases[] = {
        {{2038, 13, 1}, year},
        {{138, 1, 1}, year},
        {{1991, INT32_MAX, INT32_MIN}, month},
        {{1991, 2, 29, 24}, day},
        {{1991, 1, 1, 24, 60}, hour},
        {{1991, 1, 1, 0, -1, 60}, minute},
        {{1991, 1, 1, 0, 0, 60}, second},
    };
    for (const auto& [fields, error] : cases)
        EXPECT_EQ(CALJOIN(fields).CALERR(), error);
}

TEST_F(Time, WorkingDaysLeaveOutTheWeekends) {
    const CalendarTime monday = CALJOIN({1992, 1, 6}).time;
    // Offsets count days from a Monday. The earlier day is included and the later one is not: 4 to
    // 7 covers Friday, Saturday and Sunday and gives 1. Going backwards gives the same count with
    // a minus sign, so 7 to 4 is -1.
    const struct {
        int from, to, working_days;
    } cases[] = {{4, 7, 1}, {0, 7, 5}, {0, 6, 5}, {5, 7, 0}, {6, 9, 2}, {2, 18, 12}, {7, 4, -1}, {7, 6, 0}, {6, 3, -2}};
    for (const auto& [from, to, working_days] : cases)
        EXPECT_EQ(CALNWORK(monday + from * one_day, monday + to * one_day), working_days) << from << " to " << to;
}

TEST_F(Time, DatesAreFormattedByLetter) {
    // Noon and midnight are named for their whole minute, so 0:00:30 is still Midnight while 0:01
    // is AM. A letter without a meaning, as in %q, stays in the text as written.
    const struct {
        DateTime when;
        std::string_view format, text;
    } cases[] = {
        {{1992, 1, 5, 9, 5}, "%3.3M. %D, %C %02T:%02I", "Jan. 5, 1992 09:05"},
        {{2003, 12, 31, 13, 0, 7}, "%w %o/%02y %h %s %p %z %q", "Wednesday 12/03 1 7 PM EST %q"},
        {{1992, 1, 5, 0, 0, 30}, "%H %P", "0 Midnight"},
        {{1992, 1, 5, 0, 1}, "%P", "AM"},
        {{1992, 1, 5, 12, 0}, "%H %P", "12 Noon"},
        {{1992, 1, 5, 12, 1}, "%P", "PM"},
    };
    for (const auto& [when, format, text] : cases)
        EXPECT_EQ(CALFMT(format, CALJOIN(when).time), text);
}

TEST_F(Time, NamesCanBeReplacedAndPutBack) {
    const std::string_view names[] = {"So", "Mo"};
    CALFMTNAMES(CalendarNames::weekdays, names);
    EXPECT_EQ(CALFMT("%W %M", CALNOW()), "So January");
    CALFMTNAMES(CalendarNames::defaults);
    EXPECT_EQ(CALFMT("%W", CALNOW()), "Sunday");
}

TEST_F(Time, TheClockIsReadToTheHundredthAndRefusesAWrongDate) {
    machine.set_time({1999, 12, 31, 1, 2, 3, 45});
    EXPECT_EQ(CALSPLIT(CALNOW()), (DateTime{1999, 12, 31, 1, 2, 3}));
    EXPECT_EQ(_CALCSECS(), 45);
    EXPECT_EQ(SYTIMGET(), (TimeOfDay{1, 2, 3, 45}));
    // Hundredths since midnight: (1 * 3600 + 2 * 60 + 3) * 100 + 45.
    EXPECT_EQ(SYTICGET(), 372345);
    SYDTSET({2004, 2, 29});
    // 2005 has no 29 February, so this call must leave the date set just before.
    SYDTSET({2005, 2, 29});
    EXPECT_EQ(SYDTGET(), (Date{2004, 2, 29}));
}

TEST_F(Time, TheDateIsRepairedOnlyWhenMidnightWentUnnoticed) {
    // Only the first case needs a repair: the time has gone from 23:59 back to 0:01 under an
    // unchanged date. In the next two the date has already moved, and in the last the clock merely
    // went back 59 minutes.
    const struct {
        platform::DateTime before, after;
        Date date;
    } cases[] = {
        {{1992, 4, 10, 23, 59}, {1992, 4, 10, 0, 1}, {1992, 4, 11}},
        {{1992, 4, 20, 23, 59}, {1992, 4, 21, 0, 1}, {1992, 4, 21}},
        {{1992, 4, 30, 23, 59}, {1992, 5, 1, 0, 1}, {1992, 5, 1}},
        {{1992, 10, 25, 2, 59}, {1992, 10, 25, 2, 0}, {1992, 10, 25}},
    };
    for (const auto& [before, after, date] : cases)
        machine.run([&] {
            machine.set_time(before);
            const TMR timer = TMRIST(0);
            machine.set_time(after);
            (void)timer.TMRELAPSED();
            EXPECT_EQ(SYDTGET(), date);
            return 0;
        });
}

TEST_F(Time, ATimerCountsThroughItsExpiryWhateverTheDate) {
    // TMRLEFT stops at 0, while TMRELAPSED counts from the moment of expiry: after 100 of 150
    // hundredths it is -50, after 180 it is 30.
    TMR timer = TMRIST(150);
    machine.advance_clock(100);
    SYDTSET({1980, 1, 1});
    EXPECT_EQ(timer.TMRLEFT(), 50);
    EXPECT_EQ(timer.TMRELAPSED(), -50);
    machine.advance_clock(80);
    EXPECT_EQ(timer.TMRLEFT(), 0);
    EXPECT_EQ(timer.TMRELAPSED(), 30);
    timer.TMRRESET(5);
    EXPECT_EQ(timer.TMRLEFT(), 5);
    timer.TMRRLS();
    EXPECT_EQ(SYPUSHJMP([&] { timer.TMRRESET(5); }), error_bad_object);
}

TEST_F(Time, OnlyADeviceIsWaitedForWhenNobodyWatches) {
    SYWAIT(-5);
    SYWAIT(20);
    EXPECT_EQ(machine.elapsed_hundredths(), 20);
    machine.set_watched(false);
    // With nobody watching, the wait and the tone take no time; only the 5 of the device are added
    // to the earlier 20.
    SYWAIT(300);
    SYTONE(880, 50);
    wait_for_device(5);
    EXPECT_EQ(machine.elapsed_hundredths(), 25);
}

TEST_F(Time, TonesSetTheDivisorAndSwitchTheSpeakerOffAgain) {
    // Both 20 and 0 end at the largest 16-bit divisor, so a frequency of zero is never divided by.
    // The 22 hundredths are 10 for each tone and 2 for the beep.
    SYTONE(20, 10);
    SYTONE(0, 10);
    SYBEEP();
    EXPECT_THAT(machine.tones(), testing::ElementsAre(0xFFFF, 0xFFFF, 2218));
    EXPECT_EQ(machine.elapsed_hundredths(), 22);
}

} // namespace
} // namespace quastell
