/*
 * Drives the keyboard calls through a simulated machine: a test queues key words or redirected
 * input on it, installs the tasks, sources or filters it needs, and then compares the keys
 * returned, a log of marks and the simulated clock. Several expectations depend on what earlier
 * calls in the same test have used up, so the order of statements is part of each test. Waits are
 * measured in hundredths of a second on the machine's clock, which lets an hour pass without real
 * delay.
 */
#include "foundation/support/keyboard/keyboard.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using namespace std::literals;
using testing::ElementsAre;

struct Keys : testing::Test {
    // The task keeps a pointer to the fixture, so it may only run while the test object lives.
    BackgroundTask logging(char mark) {
        return [this, mark] { log += mark; };
    }

    platform::ScriptedMachine machine;
    std::string log;
};

std::vector<KBCODE> read_keys(int count) {
    std::vector<KBCODE> keys(count);
    for (KBCODE& key : keys)
        key = KBNEC();
    return keys;
}

TEST_F(Keys, BiosWordsBecomeKeyCodes) {
    // Both bytes of the word count. 0x0D2B and 0x4E2B share the low byte 0x2B, yet the first is
    // '+' and the second 774. Function keys run on without gaps inside a range: 0x5400 gives 523,
    // so 0x7100, 29 steps higher, gives 552. Words that stand for no key give 0.
    const std::pair<std::uint16_t, KBCODE> cases[] = {
        {0x1E61, 'a'},  {0x00E4, 228},  {0x011B, 27},   {0x0D2B, '+'},  {0x4E2B, 774},  {0x372A, 772},  {0x4A2D, 773},
        {0x0000, 775},  {0x3B00, 513},  {0x4400, 522},  {0x5400, 523},  {0x6700, 542},  {0x7100, 552},  {0x4F00, 257},
        {0x5000, 258},  {0x5100, 259},  {0x4B00, 260},  {0x4D00, 262},  {0x4700, 263},  {0x4800, 264},  {0x4900, 265},
        {0x7500, 267},  {0x7600, 269},  {0x7300, 270},  {0x7400, 272},  {0x7700, 273},  {0x8400, 275},  {0x0F00, 276},
        {0x5200, 769},  {0x5300, 770},  {0x7200, 771},  {0x1000, 1105}, {0x1E00, 1089}, {0x3200, 1101}, {0x1A00, 1056},
        {0x7800, 1073}, {0x8100, 1072}, {0x8300, 1085}, {0x0300, 0},    {0x3300, 0},    {0x4C00, 0},    {0x8500, 0},
    };
    for (const auto& [word, key] : cases)
        EXPECT_EQ(_KBXLATE(word), key) << std::hex << word;
}

TEST_F(Keys, ARedefinedEscapeNoLongerStopsWork) {
    machine.press("x\x1b\x1b");
    // KBHITESC takes the key it examines: the first call uses up x, the second the first escape.
    EXPECT_FALSE(KBHITESC());
    EXPECT_TRUE(KBHITESC());
    EXPECT_FALSE(KBREDEFESC(true));
    // The remaining escape now appears as 512 instead of 27. KBHITESC still takes it but returns
    // false, which is why KBDIRECT finds nothing.
    EXPECT_EQ(KBBIOSPEEK(), 512);
    EXPECT_FALSE(KBHITESC());
    EXPECT_EQ(KBDIRECT(), std::nullopt);
}

TEST_F(Keys, AKeyThatWasPutBackComesFirst) {
    machine.press("bc");
    // There is room for one returned key: key_up replaces 'z', which never appears in the keys
    // read.
    KBUNGET('z');
    UNGET_KEY(key_up);
    EXPECT_EQ(KBPEEK(), key_up);
    EXPECT_THAT(read_keys(2), ElementsAre(key_up, 'b'));
    KBUNGET('y');
    // The flush drops the returned 'y' as well as the 'c' still waiting in the machine.
    KBFLUSH();
    EXPECT_FALSE(KBRDY());
    KBUNGET('x');
    EXPECT_EQ(KBNECTMO(0), 'x');
}

TEST_F(Keys, StandardInputGivesWayToTheBiosKeyboard) {
    constexpr platform::BiosKey keypad_plus = 0x4E2B;
    // Up to 0x1A the line feed and 0x0300 yield nothing, and the keypad word arrives as a plain
    // '+'. After it the same two words come through as key_keypad_plus and key_line_feed.
    machine.press({'A', '\n', platform::bios_f1, 0x0300, keypad_plus, 0x1A});
    machine.type({keypad_plus, '\n'});
    EXPECT_THAT(read_keys(5), ElementsAre('A', key_f(1), '+', key_keypad_plus, key_line_feed));
}

TEST_F(Keys, AScriptKeyEndsATimedWaitAndNoPollOrFlushTakesIt) {
    // The s suffix keeps the embedded zero byte. Six bytes become four keys: 'a', one enter for
    // the CR LF pair, key_up for zero followed by 0x48, and escape.
    machine.redirect_input("a\r\n\0\x48\x1b"s);
    const auto nothing_takes_a_key = [] {
        KBFLUSH();
        return !(KBHITESC() || KBRDY() || KBPEEK());
    };
    std::vector<std::optional<KBCODE>> keys;
    const int exit_code = machine.run([&]() -> int {
        EXPECT_TRUE(nothing_takes_a_key());
        EXPECT_TRUE(KBRDYTMO(100));
        EXPECT_TRUE(nothing_takes_a_key());
        keys.push_back(KBNEC());
        for (int count = 0; count < 4; ++count) {
            // This also runs while escape is next, so KBHITESC must neither report nor consume a
            // scripted escape.
            EXPECT_TRUE(nothing_takes_a_key());
            keys.push_back(KBNECTMO(100));
        }
        // Only the fourth KBNECTMO finds the input used up and waits its full 100; the timed calls
        // before it return at once.
        EXPECT_EQ(machine.elapsed_hundredths(), 100);
        return KBNEC();
    });
    EXPECT_THAT(keys, ElementsAre('a', key_enter, key_up, key_escape, std::nullopt));
    EXPECT_EQ(exit_code, 1);
}

TEST_F(Keys, ATimedWaitSleepsUntilAKeyOrItsEnd) {
    KBSETSYSBGD(0, logging('.'));
    // A negative wait counts as no wait, so the clock stays at 0.
    EXPECT_FALSE(KBRDYTMO(-5));
    EXPECT_EQ(machine.elapsed_hundredths(), 0);
    EXPECT_EQ(KBNECTMO(360'000), std::nullopt);
    EXPECT_EQ(machine.elapsed_hundredths(), 360'000);
    // A wait that polled without sleeping would run the task far more often than this.
    EXPECT_LT(log.size(), 1000u) << "rounds of tasks in an hour";

    machine.press("k", 3);
    EXPECT_EQ(KBNECTMO(100), 'k');
    EXPECT_EQ(machine.elapsed_hundredths(), 360'000);
}

TEST_F(Keys, EveryStageMayChangeOrSwallowAKey) {
    struct Macro : KeySource {
        bool ready() override { return !keys.empty(); }
        std::optional<KBCODE> peek() override { return ready() ? std::optional(keys.back()) : std::nullopt; }
        KBCODE read() override {
            // Reading an empty source gives no_key, and popping is guarded because pop_back on an
            // empty vector is undefined.
            const KBCODE key = peek().value_or(no_key);
            if (ready())
                keys.pop_back();
            return key;
        }
        std::vector<KBCODE> keys = {'m'};
    } macro;
    machine.press({'p', 0x0300, 'w', 'a'});
    EXPECT_EQ(KBSETINP(&macro), nullptr);
    KBPREPRC([&](KBCODE key) {
        log += key == no_key ? '0' : static_cast<char>(key);
        return key == 'p' ? no_key : key == 'a' ? 'b' : key;
    });
    _KBSETWND([&](KBCODE key) {
        log += '/';
        return key == 'w' ? no_key : key;
    });
    EXPECT_EQ(KBPEEK(), 'm');
    EXPECT_THAT(read_keys(2), ElementsAre('m', 'b'));
    // The first filter logs the key it receives and the second adds a slash. 'p' and the zero from
    // 0x0300 are dropped by the first and get no slash, 'w' is dropped by the second, and 'a' is
    // logged before it turns into 'b'. 'm' appears once although it was peeked at and then read.
    EXPECT_EQ(log, "m/p0w/a/");
    // Installing a filter hands back the previous one, which can still be called.
    EXPECT_EQ(KBPREPRC({})('a'), 'b');
}

TEST_F(Keys, TasksRunInOrderAndStopOnceAKeyIsReady) {
    KBSETSYSBGD(9, logging('s'));
    EXPECT_EQ(log, "");
    KBSETBGD(5, logging('u'));
    EXPECT_EQ(log, "usuusu");
    // Slot 10 is refused by the one call and slot -1 by the other; both are tried because the
    // first returns false.
    EXPECT_FALSE(KBSETBGD(10, logging('!')) || KBSETSYSBGD(-1, logging('!')));
    KBSETBGD(0, logging('t'));

    log.clear();
    // The condition is asked between tasks, not just between rounds, so the second round ends
    // before 'u'.
    _KBBGD([&] { return log.size() >= 5; });
    EXPECT_EQ(log, "stust");
    EXPECT_TRUE(KBSETBGD(5, {}));
    // Setting a user task can itself run tasks, so the log is emptied again before KBRDY.
    log.clear();
    KBRDY();
    EXPECT_EQ(log, "st");
}

TEST_F(Keys, ATaskMayRemoveItselfAndSupplyTheKey) {
    // The task owns a string too long for the usual inline buffer. If clearing the slot destroyed
    // the running task, text.back() would read freed memory, so the callable has to outlive its
    // own removal.
    KBSETSYSBGD(0, [text = std::string(100, 'k')] {
        KBSETSYSBGD(0, {});
        KBUNGET(text.back());
    });
    EXPECT_EQ(KBNEC(), 'k');
}

TEST_F(Keys, TheInsertStateFollowsTheInsKeyFromWhereItWasSet) {
    machine.type({platform::bios_insert, platform::bios_insert, platform::bios_insert});
    KBNEC();
    EXPECT_EQ(KBINSSTATE(), 0);
    KBNEC();
    EXPECT_EQ(KBINSSTATE(), shift_insert);
    EXPECT_EQ(KBINSSTATE(), shift_insert);
    KBNEC();
    // Sets the state outright, whatever the third Ins key left behind.
    KBSETINS(true);
    EXPECT_EQ(KBINSSTATE(), shift_insert);
}

} // namespace
} // namespace quastell
