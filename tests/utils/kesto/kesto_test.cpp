/*
 * Runs the print program on a scripted machine whose printer ports record what they are sent and
 * can be put into faulty states. The tests compare the exit code, the screen text and the bytes
 * that reached a port. Screen text is cleared before each run, while the bytes on a port add up
 * over the runs of one test, so an expected port text may span several runs.
 */
#include "platform/scripted/scripted_machine.h"
#include "utils/kesto/kesto.h"

#include <gmock/gmock.h>

namespace quastell::kesto {
namespace {

using platform::Arguments;
using platform::PortState;
using testing::HasSubstr;

const std::string banner = "KESTO  PCB print tool\n";
const std::string time_out = "\nPrinter time out\n";
const std::string io_error = "\nPRINTER I/O ERROR !!!\n\n\tCheck printer and try again.\n";
const std::string not_selected = "\nPRINTER NOT SELECTED !!!\n\n\tCheck printer and try again.\n";

class Kesto : public testing::Test {
protected:
    Kesto() {
        machine.write_file("a", "abc");
        machine.write_file("b", "xyz");
    }

    int kesto(const Arguments& arguments) {
        machine.clear_output();
        return machine.run(run, arguments);
    }

    platform::ScriptedMachine machine;
    // Refers into machine, which must therefore be declared first. Both /1 and a run without an
    // option print on this port.
    platform::ScriptedPort& printer = machine.port("LPT1");
};

TEST_F(Kesto, PrintsTheFilesInTurnOnThePortNamed) {
    EXPECT_EQ(kesto({"a", "b"}), 0);
    EXPECT_EQ(kesto({"b", "/2", "a"}), 0);
    EXPECT_EQ(kesto({"/3", "a"}), 0);
    EXPECT_EQ(machine.output(), banner);
    EXPECT_EQ(printer.sent, "abcxyz");
    EXPECT_EQ(machine.port("LPT2").sent, "xyzabc");
    EXPECT_EQ(machine.port("LPT3").sent, "abc");
}

TEST_F(Kesto, ShowsItsUsageAndRefusesAnUnknownOption) {
    EXPECT_EQ(kesto({}), 0);
    EXPECT_THAT(machine.output(), HasSubstr("\t\tkesto <filename> [<filename>] [/<n>] [/B] [/I] [/N]\n"));
    // A valid file name precedes each bad option, so the empty port below shows that options are
    // checked before printing starts.
    for (const std::string option : {"/B", "/4", "/"}) {
        EXPECT_EQ(kesto({"a", option}), 1);
        EXPECT_EQ(machine.output(), banner + "Unknown option.\n");
    }
    EXPECT_EQ(printer.sent, "");
}

TEST_F(Kesto, ASecondOptionIsAMissingFileAndTheOthersAreStillPrinted) {
    EXPECT_EQ(kesto({"a", "/1", "/N", "b"}), 1);
    EXPECT_EQ(machine.output(), banner + "\nFile not found: '/N'\n");
    EXPECT_EQ(printer.sent, "abcxyz");
}

TEST_F(Kesto, AFaultThatLastsEndsTheRun) {
    // The same failed state ends in a time out under /i but in an I/O error under /1, /a and /n,
    // and /n gives up at once instead of after five seconds.
    const struct {
        std::string option;
        PortState state;
        std::string message;
        int seconds;
    } cases[] = {
        {"/1", PortState::busy, time_out, 5},       {"/1", PortState::failed, io_error, 5},
        {"/i", PortState::failed, time_out, 5},     {"/a", PortState::failed, io_error, 5},
        {"/n", PortState::failed, io_error, 0},     {"/1", PortState::absent, not_selected, 0},
        {"/N", PortState::absent, not_selected, 0},
    };
    for (const auto& [option, state, message, seconds] : cases) {
        printer.state = state;
        const std::int64_t start = machine.elapsed_hundredths();
        EXPECT_EQ(kesto({"a", "b", option}), 1) << option;
        EXPECT_EQ(machine.output(), banner + message) << option;
        // The division drops the rest, so 549 hundredths still count as 5 seconds.
        EXPECT_EQ((machine.elapsed_hundredths() - start) / 100, seconds) << option;
    }
    EXPECT_EQ(printer.sent, "");
}

TEST_F(Kesto, WaitsAnewForEachFaultThatPasses) {
    for (const PortState fault : {PortState::busy, PortState::failed, PortState::busy}) {
        printer.next_states.insert(printer.next_states.end(), 400, fault);
        printer.next_states.push_back(PortState::ready);
    }
    EXPECT_EQ(kesto({"a"}), 0);
    EXPECT_EQ(printer.sent, "abc");
}

TEST_F(Kesto, TheOtherReadyTestsIgnoreTheBusyLine) {
    printer.state = PortState::busy;
    for (const std::string option : {"/A", "/I", "/N"})
        EXPECT_EQ(kesto({"a", option}), 0) << option;
    EXPECT_EQ(printer.sent, "abcabcabc");
}

TEST_F(Kesto, WaitsForAKeyWhenThePaperIsOut) {
    // Paper runs out at the third state, when one byte has gone out. The callback checks this
    // before the key is pressed, and the rest must follow without repeating that byte.
    printer.next_states = {PortState::ready, PortState::ready, PortState::paper_out};
    machine.then([&] { EXPECT_EQ(printer.sent, "a"); }).type(" ");
    EXPECT_EQ(kesto({"a"}), 0);
    EXPECT_TRUE(machine.script_finished());
    EXPECT_EQ(machine.output(), banner + "\nPaper out!\nPress any key to continue\n");
    EXPECT_EQ(printer.sent, "abc");
}

TEST_F(Kesto, ALostLastByteOrAnUnreadFileIsAFailure) {
    // The port takes two of the three bytes, so the loss concerns the very last one and must still
    // give exit code 1.
    printer.capacity = 2;
    EXPECT_EQ(kesto({"a"}), 1);
    EXPECT_EQ(machine.output(), banner + io_error);

    machine.fail(platform::DiskStep::read);
    EXPECT_EQ(kesto({"a", "/2"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("Cannot read 'a'"));
}

} // namespace
} // namespace quastell::kesto
