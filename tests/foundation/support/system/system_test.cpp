/*
 * Exercises the calls closest to the machine: near and far memory moves, register calls, interrupt
 * routines, file writes, serial ports and printers. Simulated ports and files play the hardware,
 * so a test scripts their states first and then inspects what arrived. Failures surface in two
 * ways, as flags or false results and as raised errors whose code SYPUSHJMP returns. Port numbers
 * count from zero, so 1 selects COM2 or LPT2.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/system/dos_functions.h"
#include "foundation/support/system/dos_gate.h"
#include "foundation/support/system/far_memory.h"
#include "foundation/support/system/interrupts.h"
#include "foundation/support/system/printer.h"
#include "foundation/support/system/serial.h"
#include "foundation/support/video/bios_video.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using namespace std::literals;
using platform::PortState;

struct System : testing::Test {
    platform::ScriptedMachine machine;
};

TEST_F(System, MovesHandleOverlapInBothDirections) {
    std::string text = "...0123456789...";
    // The destination comes first. Moving up by three has to copy from the end, or the digits
    // would overwrite their own source; moving down needs the opposite direction.
    MEMPP(&text[6], &text[3], 10);
    EXPECT_EQ(text, "...0120123456789");
    MEMPP(&text[3], &text[6], 10);
    EXPECT_EQ(text, "...0123456789789");
    // Bytes compare as unsigned, so 0x80 is above 0x01, and the result is reduced to 1, 0 or -1.
    EXPECT_EQ(MEMCMPP("a\x80", "a\x01", 2), 1);
    EXPECT_EQ(MEMCMPP("a", "z", 1), -1);
    EXPECT_EQ(MEMCMPP("a", "z", 0), 0);
}

TEST_F(System, CellFillsTouchEverySecondByte) {
    std::string cells(8, '.');
    // The low byte of the word goes first, giving 'a' before 'A'.
    MEMPW(cells.data(), 'A' << 8 | 'a', 3);
    EXPECT_EQ(cells, "aAaAaA..");
    MEMWPP(cells.data(), "xy", 2);
    // Starting at an odd index hits the other byte of each cell: 3, 5 and 7.
    MEMWPB(&cells[3], '7', 3);
    EXPECT_EQ(cells, "xAy7a7.7");
}

TEST_F(System, FarMemoryEndsWithItsSegment) {
    std::string memory(10, '.');
    // Just 7 of the 10 bytes are mapped; the last three dots would betray a write past the
    // segment.
    const platform::FarMapping mapping{std::span(memory).first(7)};
    const std::uint16_t segment = mapping.address().segment;
    EXPECT_EQ(SYDPTRSPLIT(&memory[5]), (FarAddress{segment, 5}));
    EXPECT_EQ(static_cast<void*>(SYDPTRJOIN(segment, 5)), &memory[5]);
    EXPECT_EQ(SYDPTRJOIN(segment, 7), nullptr);

    MEMFB({segment, 0}, '-', 100);
    // From offset 2, two whole words fit before the end at 7; the odd byte left over keeps its
    // dash.
    MEMFW({segment, 2}, 'H' << 8 | 'L', 100);
    EXPECT_EQ(memory, "--LHLH-...");
    MEMFP({segment, 5}, "abcd", 4);
    // The source ends first: from offset 5 there are only two bytes, so just "ab" is copied.
    MEMFF({segment, 0}, {segment, 5}, 100);
    EXPECT_EQ(memory, "abLHLab...");
    std::string copy = "????";
    MEMPF(copy.data(), {segment, 4}, 4);
    EXPECT_EQ(copy, "Lab?");
}

TEST_F(System, FarCallsBringBackRegistersAndTheCarry) {
    // Puts bp into es to show that registers travel both ways, and sets the carry when ax is not
    // zero.
    const platform::FarRoutine routine([](REGSET& registers) {
        registers.es = registers.bp;
        return platform::Flags{.carry = registers.ax != 0};
    });
    REGSET registers{.bp = 77};
    REGSETDEF(registers);
    // The result is true when the carry comes back clear, so ax = 1 makes the later calls return
    // false.
    EXPECT_TRUE(SYFCALL(SYFPTRJOIN(SYFPTRSE(routine), SYFPTROF(routine)), registers));
    EXPECT_EQ(registers, (REGSET{.es = 77, .ds = DSREG(), .bp = 77}));

    registers.ax = 1;
    SYSETVECP(0x60, routine);
    EXPECT_FALSE(SYIVEXE(0x60, registers));
    EXPECT_FALSE(_SYIVCALL(SYGETVEC(0x60), registers));
}

TEST_F(System, AnInterruptRoutineServesOrPassesOnUntilItIsReleased) {
    const FarAddress bios = SYGETVEC(platform::video_interrupt);
    // Answers only function 0x0F and passes the rest on, so the cursor call still reaches the BIOS
    // while the row count becomes 12.
    const auto handler = [](REGSET& registers) {
        if (platform::high_half(registers.ax) != 0x0F)
            return InterruptOutcome::pass_on;
        registers.cx = 12;
        return InterruptOutcome::served;
    };
    std::unique_ptr<SYISR> routine = SYISRIST(platform::video_interrupt, handler);
    VIDSETLOC(3, 4);
    EXPECT_EQ(machine.screen().cursor_column, 4);
    EXPECT_EQ(VIDNROWS(), 12);
    // Destroying the object releases the interrupt, and the BIOS answer of 25 rows returns.
    routine.reset();
    EXPECT_EQ(VIDNROWS(), 25);

    routine = SYISRIST(platform::video_interrupt, handler);
    routine->SYISRRLS();
    // An explicit release works once; the second raises an error.
    EXPECT_EQ(SYPUSHJMP([&] { routine->SYISRRLS(); }), error_bad_object);

    MEM_SETLIMIT(2000);
    // A stack of 4000 bytes cannot fit under the limit of 2000. The failed installation must leave
    // the vector at the BIOS routine.
    SYISRSTACK(4000);
    EXPECT_EQ(SYPUSHJMP([&] { routine = SYISRIST(platform::video_interrupt, handler); }), error_out_of_memory);
    EXPECT_EQ(SYGETVEC(platform::video_interrupt), bios);
}

TEST_F(System, BreakCanBeSwitchedOff) {
    EXPECT_FALSE(machine.ignores_break());
    SYNOBREAK();
    EXPECT_TRUE(machine.ignores_break());
}

TEST_F(System, AWriteThatFallsShortRaises) {
    constexpr int write_access = 1;
    machine.write_file("out", "");
    REGSET opened = dos_request(DosFunction::open, write_access);
    ASSERT_TRUE(dos_call_with_path(opened, "out"));
    // More than the 65,535 bytes that one DOS write can count, so the text must go out in several
    // pieces.
    const std::string bytes(70'000, 'x');
    EXPECT_EQ(DOSWRITE(bytes, opened.ax), bytes.size());
    EXPECT_EQ(machine.read_file("out").size(), bytes.size());

    // Room for three of the four bytes makes the write fall short without a DOS error.
    machine.set_free_space(3);
    EXPECT_EQ(SYPUSHJMP([&] { DOSWRITE("four", opened.ax); }), error_short_write);
    // A handle that is not open raises the same code; DOSERR tells the two cases apart.
    EXPECT_EQ(SYPUSHJMP([&] { DOSWRITE("x", 99); }), error_short_write);
    EXPECT_EQ(DOSERR(), DosError::invalid_handle);
}

TEST_F(System, SerialBytesTravelBothWays) {
    platform::ScriptedPort& com2 = machine.port("COM2");
    com2.to_receive = "\xE4";
    COMINIT(1, 0xE3);
    EXPECT_EQ(com2.parameters, 0xE3);
    EXPECT_TRUE(COMRDY(1));
    const SerialReception received = COMGET(1);
    EXPECT_EQ(received.byte, 0xE4);
    EXPECT_EQ(received.status, 0);
    EXPECT_FALSE(COMRDY(1));

    // The busy state is used up by the first COMTXE, so the second finds the port ready.
    com2.next_states = {PortState::busy};
    // The port accepts a single byte; 'b' then times out and is absent from the sent text.
    com2.capacity = 1;
    EXPECT_FALSE(COMTXE(1));
    EXPECT_TRUE(COMTXE(1));
    EXPECT_FALSE(COMPUT(1, 'a') & serial_timed_out);
    EXPECT_TRUE(COMPUT(1, 'b') & serial_timed_out);
    EXPECT_EQ(com2.sent, "a");
}

TEST_F(System, PrintingWaitsForABusyPrinterAndStopsAtAFault) {
    platform::ScriptedPort& lpt2 = machine.port("LPT2");
    PRNSETPORT(1);
    // Five busy answers are waited out, while six make the next PRNPUTS give up before its first
    // letter. The view's explicit length also carries the zero byte to the printer.
    lpt2.next_states.assign(5, PortState::busy);
    EXPECT_EQ(PRNPUTS("a\0"sv), printer_ready);
    lpt2.next_states.assign(6, PortState::busy);
    PRNPUTS("lost");
    // The two ready answers are enough for 'b'; 'c' meets the paper fault and is not sent.
    lpt2.next_states = {PortState::ready, PortState::ready};
    lpt2.state = PortState::paper_out;
    EXPECT_EQ(PRNPUTS("bc"), printer_ready | printer_out_of_paper);
    EXPECT_EQ(lpt2.sent, "a\0b"sv);
}

TEST_F(System, APrinterGetsFiveSecondsToStartEvenWhenNobodyWatches) {
    machine.set_watched(false);
    machine.port("LPT1").state = PortState::busy;
    EXPECT_EQ(PRNINIT(), printer_ready);
    // 500 hundredths are five seconds; the tolerance of 5 allows for the steps in which the wait
    // advances.
    EXPECT_NEAR(static_cast<double>(machine.elapsed_hundredths()), 500, 5);

    PRNSETPORT(dos_printer);
    // Printing through DOS reports ready although LPT1 is still scripted as busy.
    EXPECT_TRUE(PRNREADY());
    EXPECT_EQ(PRNPUTC('x'), 1);
    EXPECT_EQ(machine.port("LPT1").sent, "x");
}

} // namespace
} // namespace quastell
