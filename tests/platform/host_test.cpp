/*
 * Runs the probe program as a real process and watches it from outside. Most tests start it on a
 * pseudo terminal, wait until it prints "ready", type keys or send signals, and then look at the
 * exit code, the terminal modes and the key codes in keys.txt. Others run it without a terminal
 * and compare its plain output. Waiting for "ready" is what keeps keys and signals from arriving
 * before the program has set itself up.
 */
#include "platform/scripted/scripted_machine.h"
#include "support/process.h"
#include "support/pseudo_terminal.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <thread>

#include <sys/stat.h>

namespace quastell::platform {
namespace {

using test::PseudoTerminal;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Switches to the terminal's alternate screen. The sequence for leaving first shows the cursor
// again.
constexpr std::string_view enter_screen = "\x1b[?1049h";
constexpr std::string_view leave_screen = "\x1b[?25h\x1b[?1049l";

test::Command probe(const std::string& action, const std::string& input = {}) {
    return {.words = {test::program_path("probe"), action}, .input = input};
}

std::string every_byte() {
    std::string bytes;
    // The counter is an int because one of eight bits could never pass 255 and end the loop.
    for (int byte = 0; byte <= UINT8_MAX; ++byte)
        bytes += static_cast<char>(byte);
    return bytes;
}

/// The lines run in a shell with job control, where `$0` is the probe.
test::Command in_shell(const std::string& lines) {
    // With `set -m` the shell gives a job its own process group, which stopping it and `fg` rely
    // on. The word after the script becomes `$0`.
    return {.words = {"bash", "-c", "set -m\n" + lines, test::program_path("probe")}};
}

class Host : public testing::Test {
protected:
    // Returns once the program is ready for keys, and consumes that first "ready", so a later one
    // proves a repaint.
    void start(const std::string& action, const std::string& input = {}) {
        terminal.start(probe(action, input));
        ASSERT_THAT(terminal.read_until("ready"), HasSubstr(enter_screen));
    }

    std::string process_file(const std::string& name) const {
        return test::read_host_file("/proc/" + std::to_string(terminal.process()) + "/" + name);
    }

    void wait_until_asleep() const {
        // The state follows the program's name in the stat file, and S stands for a sleep that a
        // signal can interrupt.
        while (process_file("stat").find("(probe) S") == std::string::npos)
            std::this_thread::yield();
    }

    bool is_raw() const { return (terminal.modes().c_lflag & (ECHO | ICANON)) == 0; }

    ScriptedMachine scratch; // for its directory
    PseudoTerminal terminal;
};

TEST_F(Host, TenThousandPastedKeysArriveInOrder) {
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"a", "97 "},  {"\x1b[A", "264 "}, {"\r", "13 "},       {"\x1bOP", "513 "},
        {"é", "130 "}, {"7", "55 "},       {"\x1b[6~", "259 "},
    };
    std::string pasted;
    std::string codes;
    // The squares give a fixed mixture of short and long key sequences: counts 0 to 3 pick entries
    // 0, 1, 4 and 2, so the codes begin with "97 264 130 13 ".
    for (std::size_t count = 0; count < 10'000; ++count) {
        pasted += keys[count * count % 11 % std::size(keys)].first;
        codes += keys[count * count % 11 % std::size(keys)].second;
    }
    start("keys");
    terminal.type(pasted + ".");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), codes);
}

TEST_F(Host, TheTerminalIsGivenBackOnEveryWayOut) {
    // The probe raises or throws only after its keys have ended, hence the "." in those rows. The
    // exit code 254 is the low byte of -258.
    const struct {
        const char* action;
        std::string_view keys;
        int signal;
        int exit_code;
        std::string_view last_words;
    } ways_out[] = {
        {"keys", ".", 0, 0, ""},
        {"raise", ".", 0, 254, "Untrapped error : SyLongJmp (-258)"},
        {"throw", ".", 0, 3, "Internal error: unforeseen"},
        {"keys", "", SIGTERM, 128 + SIGTERM, ""},
        {"keys", "\x03", 0, 128 + SIGINT, ""},
    };
    const termios before = terminal.modes();
    for (const auto& way : ways_out) {
        start(way.action);
        EXPECT_TRUE(is_raw());
        terminal.type(way.keys);
        if (way.signal != 0)
            kill(terminal.process(), way.signal);
        EXPECT_EQ(terminal.finish(), way.exit_code);
        terminal.read_until(leave_screen);
        // The message must come after the screen is left, since it would vanish together with the
        // alternate screen.
        ASSERT_THAT(terminal.unread(), HasSubstr(way.last_words));
        // Consumes the message, so that the next round begins with nothing unread.
        terminal.read_until(way.last_words);
        EXPECT_EQ(terminal.modes().c_lflag, before.c_lflag);
        EXPECT_EQ(terminal.modes().c_iflag, before.c_iflag);
        EXPECT_THAT(scratch.files(), ElementsAre("keys.txt")) << "no temporary file stays";
    }
}

TEST_F(Host, AHangUpEndsTheProgramAndRemovesItsTemporaryFile) {
    start("keys");
    terminal.hang_up();
    EXPECT_NE(terminal.finish(), 0);
    // The keys were never finished, so not even keys.txt may exist.
    EXPECT_THAT(scratch.files(), IsEmpty());
}

TEST_F(Host, ASuspendedProgramGivesTheTerminalBackAndTakesItAgain) {
    terminal.start(in_shell(R"("$0" keys; echo shell; read; fg)"));
    terminal.read_until("ready");
    // This is Ctrl-Z. The shell goes on when the job stops, prints its word and waits in `read`.
    terminal.type("\x1a");
    EXPECT_THAT(terminal.read_until("shell"), HasSubstr(leave_screen));
    // This line is for the shell's `read`, after which `fg` continues the program.
    terminal.type("\n");
    EXPECT_THAT(terminal.read_until("ready"), HasSubstr(enter_screen));
    EXPECT_TRUE(is_raw());
    terminal.type("a.");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), "97 ");
}

TEST_F(Host, ASuspendedProgramCanBeKilled) {
    // A stopped process acts on SIGTERM only when it is continued, so both signals are sent. The
    // loop then waits up to about 20 seconds for the process to disappear.
    terminal.start(in_shell(R"("$0" keys; job=$(jobs -p); kill -TERM $job; kill -CONT $job
                               for try in {1..2000}; do kill -0 $job || exit 0; sleep 0.01; done
                               kill -KILL $job; exit 1)"));
    terminal.read_until("ready");
    terminal.type("\x1a");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_THAT(scratch.files(), IsEmpty());
}

TEST_F(Host, AfterAStopWithoutWarningTheTerminalIsTakenAfresh) {
    start("keys");
    // SIGSTOP cannot be caught, so the program has no chance to restore the terminal. The modes
    // are then changed behind its back, and it must set them again when continued.
    kill(terminal.process(), SIGSTOP);
    ASSERT_EQ(test::run_command({.words = {"stty", "-F", terminal.path(), "sane"}}).exit_code, 0);
    kill(terminal.process(), SIGCONT);
    terminal.read_until("ready");
    EXPECT_TRUE(is_raw());
}

TEST_F(Host, AJobInTheBackgroundLeavesTheTerminalAloneUntilItIsBroughtForward) {
    // The first job has its key in a script and must finish in the background. The second needs
    // the terminal and is stopped, which also ends `wait`; `fg` then lets it take the screen.
    terminal.start(in_shell(R"("$0" keys <<< . & wait $! || exit
                               "$0" keys & wait $!; echo shell; fg)"));
    EXPECT_THAT(terminal.read_until("shell"), Not(HasSubstr("\x1b")));
    EXPECT_THAT(terminal.read_until("ready"), HasSubstr(enter_screen));
    terminal.type("b.");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), "98 ");
}

TEST_F(Host, ALoneEscapeNeedsNoKeyBehindIt) {
    start("escape");
    // Arrow keys begin with the same byte, so the program must decide by itself that nothing more
    // is coming.
    terminal.type("\x1b");
    EXPECT_EQ(terminal.finish(), 0);
}

TEST_F(Host, CtrlCIsAKeyOnceTheBreakVectorIsMoved) {
    start("no-break");
    // With the vector in its usual place this byte ends the program with 128 + SIGINT.
    terminal.type("\x03.");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), "3 ");
}

TEST_F(Host, AWaitingProgramIsNeverWoken) {
    start("keys");
    wait_until_asleep();
    const auto context_switches = [&] {
        const std::string status = process_file("status");
        // The text from here to the end also holds the count of involuntary switches, so both must
        // stay the same.
        return status.substr(status.find("voluntary_ctxt_switches"));
    };
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string before = context_switches();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(context_switches(), before);
}

TEST_F(Host, AResizeRepaintsTheScreen) {
    start("keys");
    terminal.resize(24, 80);
    EXPECT_THAT(terminal.read_until("ready"), HasSubstr("\x1b[2J"));
}

TEST_F(Host, KeysComeFromTheTerminalWhenTheScriptIsUsedUp) {
    start("keys", "A\n");
    // The script ends without a ".", so the program needs these keys to finish.
    terminal.type("B.\n");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), "65 13 66 ");
}

TEST_F(Host, WithoutATerminalMessagesArePlainLinesAndAnEmptyScriptEndsTheProgram) {
    test::Command command = probe("keys", "A");
    // An absolute path is shown in its DOS form, the argument "/O/tmp" stays as it is, and the
    // escape byte becomes a visible arrow instead of reaching the output.
    command.words.insert(command.words.end(), {"/tmp/a b", "/O/tmp", "\x1b[31m"});
    const test::Outcome outcome = test::run_command(command);
    EXPECT_EQ(outcome.exit_code, 1);
    EXPECT_EQ(outcome.output, "keys\nC:\\tmp\\a b\n/O/tmp\n←[31m\nready\n");
    EXPECT_THAT(outcome.errors, Not(IsEmpty()));
    EXPECT_THAT(scratch.files(), IsEmpty());
}

TEST_F(Host, APauseEndsForAKeyOfTheScriptAndWaitsForNoScriptThatIsSlowToCome) {
    EXPECT_EQ(test::run_command(probe("pause", "x")).output, "a key\n");
    // The program itself holds the pipe open for writing, so a read of it would never end.
    const test::Outcome outcome =
        test::run_command(in_shell(R"(mkfifo held && exec 3<>held && timeout 60 "$0" pause <&3)"));
    // If the program blocked on the pipe, `timeout` would end it and the code would not be 0.
    EXPECT_EQ(outcome.exit_code, 0) << outcome.errors;
    EXPECT_EQ(outcome.output, "no key\n");
}

TEST_F(Host, RedirectedOutputArrivesWholeEvenFromAProgramThatIsKilled) {
    test::Command command = probe("be-killed");
    command.words.push_back(std::string(10'000, 'x'));
    const test::Outcome outcome = test::run_command(command);
    EXPECT_EQ(outcome.exit_code, 128 + SIGTERM);
    // Compared as a truth value, so a failure does not print the long text.
    EXPECT_TRUE(outcome.output == "be-killed\n" + command.words.back() + "\nready\n");
}

TEST_F(Host, LostOutputIsAFailureAndAClosedStreamIsNot) {
    const test::Outcome full = test::run_command(in_shell(R"("$0" keys <<< a. > /dev/full)"));
    EXPECT_EQ(full.exit_code, 1);
    EXPECT_THAT(full.errors, HasSubstr("Standard output could not be written"));

    EXPECT_EQ(test::run_command(in_shell(R"("$0" keys <<< b. >&- 2>&-)")).exit_code, 0);
    EXPECT_EQ(scratch.read_file("keys.txt"), "98 ");
}

TEST_F(Host, APrinterPortReachesAFileOrAFifoAndReportsAFailure) {
    const auto print_on = [](const std::string& device) {
        test::Command command = probe("print");
        command.environment["LPT1"] = device;
        return test::run_command(command).exit_code;
    };
    EXPECT_EQ(print_on("out.prn"), 0);
    EXPECT_EQ(scratch.read_file("out.prn"), every_byte());

    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    // Opening a fifo for writing waits for a reader. The reader must therefore run in its own
    // thread at once, not only when `get` is called.
    std::future<std::string> received = std::async(std::launch::async, test::read_host_file, "fifo");
    EXPECT_EQ(print_on("fifo"), 0);
    EXPECT_EQ(received.get(), every_byte());

    EXPECT_EQ(print_on("/dev/full"), 1);
    EXPECT_EQ(print_on("no/such/port"), 1);
}

TEST_F(Host, ASerialLineIsSetUpAndPassesEveryByte) {
    test::Command command = probe("transmit");
    command.environment["COM1"] = terminal.path();
    EXPECT_EQ(test::run_command(command).exit_code, 0);
    // The byte 0xFF is the last one sent, so reading up to it collects them all. They arrive
    // unchanged only if the line no longer translates control characters.
    EXPECT_EQ(terminal.read_until("\xFF"), every_byte());
    const termios line = terminal.modes();
    EXPECT_EQ(cfgetospeed(&line), speed_t{B2400});
    EXPECT_NE(line.c_cflag & CSTOPB, 0U);
}

} // namespace
} // namespace quastell::platform
