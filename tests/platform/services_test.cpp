/*
 * Checks the services that stand in for BIOS, DOS and drivers, all within one process on a
 * scripted machine. The tests prepare the machine with keys, mouse moves, ports or memory, call
 * the services directly or through interrupt registers, and read the result from the registers,
 * the screen or the output. Time is simulated: waits and delays advance a counter in hundredths of
 * a second, so the tests can state exactly how long something took.
 */
#include "platform/console.h"
#include "platform/driver_entry.h"
#include "platform/ports.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell::platform {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Takes the registers by value and returns them as the interrupt left them, which lets a test make
// a call and check it in one expression.
REGSET call(std::uint8_t number, REGSET registers) {
    interrupt(number, registers);
    return registers;
}

/// Waits up to a second and tells whether the wait ended for a key of the script.
bool timed_wait_finds_script_key() {
    InputWait wait(100);
    while (wait.idle())
        EXPECT_EQ(peek_key(), std::nullopt);
    return wait.found_script_key();
}

TEST(KeyScript, KeysEnterTheBufferOnlyAtAWaitWithoutALimitAndEndTimedWaits) {
    ScriptedMachine machine;
    // The pair "\r\n" is one Enter, a lone "\n" is another, and a zero byte followed by 0x48 is
    // the upward arrow, so there are five keys. The suffix s keeps the zero byte from ending the
    // text.
    machine.redirect_input("a\r\n\n\x1b\0\x48"s);
    std::vector<BiosKey> keys;
    for (int count = 0; count < 5; ++count) {
        EXPECT_EQ(peek_key(), std::nullopt);
        EXPECT_TRUE(timed_wait_finds_script_key());
        EXPECT_EQ(peek_key(), std::nullopt);
        keys.push_back(read_key());
    }
    EXPECT_THAT(keys, ElementsAre(0x1E61, bios_enter, bios_enter, bios_escape, bios_up));
    // A waiting script key ends a timed wait at once, so no time has passed.
    EXPECT_EQ(machine.elapsed_hundredths(), 0);

    EXPECT_FALSE(timed_wait_finds_script_key());
    EXPECT_EQ(machine.elapsed_hundredths(), 100);
    // With the script used up, a wait without a limit could never end, so the program is ended
    // instead.
    EXPECT_THROW(read_key(), ProgramExit);
}

TEST(Time, PausesAreOnlyForAWatcherButDevicesAlwaysGetTheirTime) {
    ScriptedMachine machine;
    machine.set_watched(false);
    pause(200);
    for (InputWait wait(100); wait.idle();) {
    }
    EXPECT_EQ(machine.elapsed_hundredths(), 0);
    device_delay(5);
    EXPECT_EQ(machine.elapsed_hundredths(), 5);
}

TEST(Time, TheDateIsSetForTheProcessAlone) {
    ScriptedMachine machine;
    machine.run([] {
        EXPECT_FALSE(set_date(1993, 2, 29));
        EXPECT_TRUE(set_date(1996, 2, 29));
        // Fifteen hours, which carry the clock past midnight. As 1996 is a leap year, 29 February
        // is followed by 1 March.
        device_delay(15 * 360'000);
        EXPECT_EQ(local_time(), (DateTime{1996, 3, 1, 0, 5}));
        return 0;
    });
    // The date set inside the run is gone, but the hours that passed there remain.
    EXPECT_EQ(local_time(), (DateTime{1992, 1, 6, 0, 5}));
}

TEST(Transcript, LinesArePlainAndNoControlByteGetsThrough) {
    ScriptedMachine machine;
    machine.set_watched(false);
    transcribe("one\n\rtwo\r\n\tpart\rover");
    // Bytes that are not valid UTF-8 are read as the DOS code page, while größe passes unchanged.
    // The last pair is valid UTF-8 for a control character, so it is shown as two code page
    // characters instead.
    transcribe_message("  \x1b[2J \xC4 \xC9\xCD\xCD\xBB größe \xC2\x9B ");
    transcribe_literal("\r\n");
    EXPECT_EQ(machine.output(), "one\ntwo\n\tpart\nover\n←[2J ─ ╔══╗ größe ┬¢\n♪◙");
}

TEST(Video, TeletypeWrapsAndScrollsAndAreasScrollAlone) {
    ScriptedMachine machine;
    // The cursor stands two cells before the end of the last row, so "ab" fills it and "c" wraps,
    // which scrolls the screen up by one.
    call(video_interrupt, {.ax = 0x0200, .dx = from_halves(24, 78)});
    write_standard_output("abc");
    EXPECT_EQ(machine.row_text(23), std::string(78, ' ') + "ab");
    EXPECT_EQ(machine.row_text(24), "c");

    // Scrolls an area down by one row. Its lower right corner lies beyond the screen and is cut to
    // the edge, so only column 79 of the last two rows moves: "b" goes down and a blank with
    // colour 0x1E takes its place.
    call(video_interrupt, {.ax = 0x0701, .bx = 0x1E00, .cx = from_halves(23, 79), .dx = 0xFFFF});
    EXPECT_EQ(machine.row_text(24), "c" + std::string(78, ' ') + "b");
    EXPECT_EQ(machine.cell(23, 79), (Cell{' ', 0x1E}));
    // A cell takes two bytes, the character first, so row 23 and column 78 lie at offset 3836.
    EXPECT_EQ(far_bytes({colour_screen_segment, (23 * 80 + 78) * 2})[0], 'a');
}

TEST(Mouse, TheQuickestClickShowsAsAPressAndARelease) {
    ScriptedMachine machine;
    machine.click(mouse_button::right).move_mouse(-3, 7);
    std::vector<int> buttons = {0};
    // The move was queued behind the click, so its 7 steps mark the end. A press or release that
    // could not be seen separately would be missing from the list.
    for (InputWait wait; call(mouse_interrupt, {.ax = 0x0B}).dx != 7; wait.idle())
        if (const int now = call(mouse_interrupt, {.ax = 3}).bx; now != buttons.back())
            buttons.push_back(now);
    EXPECT_THAT(buttons, ElementsAre(0, mouse_button::right, 0));
}

TEST(Ports, APrinterThatIsNotThereShowsAnErrorAndIsNotSelected) {
    ScriptedMachine machine;
    machine.port("LPT2").state = PortState::absent;
    // Ports are counted from 0 here, so 1 is the absent LPT2.
    EXPECT_EQ(high_half(call(printer_interrupt, {.ax = 0x0200, .dx = 0}).ax), printer_status::ready);
    for (const std::uint16_t port : {std::uint16_t{1}, std::uint16_t{3}})
        EXPECT_EQ(high_half(call(printer_interrupt, {.ax = 0x0200, .dx = port}).ax),
                  printer_status::not_busy | printer_status::io_error);
}

TEST(FarMemory, AddressesReachTheirBytesAndNothingElse) {
    ScriptedMachine machine;
    std::array<std::uint8_t, 4> bytes = {1, 2, 3, 4};
    FarAddress address;
    {
        // The four bytes occupy offsets 0x100 to 0x103. One before and one behind give an empty
        // range, and so does any address once the mapping has gone out of scope.
        const FarMapping mapping(bytes, 0x100);
        address = mapping.address();
        EXPECT_THAT(far_bytes({address.segment, 0x102}), ElementsAre(3, 4));
        EXPECT_TRUE(far_bytes({address.segment, 0xFF}).empty());
        EXPECT_TRUE(far_bytes({address.segment, 0x104}).empty());
        EXPECT_EQ(far_address_of(&bytes[1]), (FarAddress{address.segment, 0x101}));
    }
    EXPECT_TRUE(far_bytes(address).empty());
}

TEST(FarMemory, DosBlocksRunOutAndComeBack) {
    ScriptedMachine machine;
    machine.set_dos_memory(100 * paragraph_size);
    const std::uint16_t first = *allocate_block(60);
    // Of 100 paragraphs 60 are taken, so a request for 41 fails and reports the 40 that are left.
    EXPECT_EQ(call(dos_interrupt, {.ax = 0x4800, .bx = 41}).bx, 40);
    EXPECT_GT(*allocate_block(40), first);
    EXPECT_EQ(free_block(first), DosError::none);
    EXPECT_EQ(free_block(first), DosError::invalid_block);
    EXPECT_EQ(largest_free_block(), 60);
}

class Adder final : public DriverBackEnd {
public:
    explicit Adder(std::int32_t step) : step_(step) {}
    // Keeps a running total, which shows whether successive calls reach the same object.
    void call(REGSET& registers) override { registers.bx = static_cast<std::uint16_t>(total_ += step_); }

private:
    std::int32_t step_;
    std::int32_t total_ = 0;
};

TEST(DriverEntry, AnImageReachesTheBackEndItNamesAndNoOtherRuns) {
    ScriptedMachine machine;
    register_back_end("adder", [](const DriverFigures& figures) {
        const std::optional<std::int32_t> step = figures.number("step");
        return step ? std::make_unique<Adder>(*step) : nullptr;
    });
    // Two calls are made, so a step of 21 must give 42. Text behind a zero byte is ignored, which
    // leaves the step at 2 and the total at 4. A step that is not a number, or a back end nobody
    // registered, runs nothing.
    const std::pair<std::string, int> images[] = {
        {"backend = adder\r\n step=21\n", 42},
        {"backend = adder\nstep = 2\0step = 3"s, 4},
        {"backend = adder\nstep = 2x", 0},
        {"backend = other", 0},
        {"\xEB\xFE", 0},
    };
    for (auto [image, total] : images) {
        const FarMapping mapping{std::span(image)};
        REGSET registers;
        far_call(mapping.address(), registers);
        // The carry flag reports that no back end answered, and bx then stays 0.
        EXPECT_EQ(far_call(mapping.address(), registers).carry, total == 0) << image;
        EXPECT_EQ(registers.bx, total) << image;
    }
}

} // namespace
} // namespace quastell::platform
