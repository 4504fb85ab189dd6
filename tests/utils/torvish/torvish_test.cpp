/*
 * Checks a menu shell that writes the chosen command to mnu.bat, followed by lines that return to
 * the working directory and start RUN. Some tests call the text conversion directly, others run
 * the shell on a scripted machine with typed keys, and a few start the real executable through
 * pipes or a terminal. The executable leaves its batch file in the directory of the fixture's
 * machine, so its result is read through the same object.
 */
#include "support/disk_faults.h"
#include "support/menu_program.h"
#include "support/process.h"
#include "support/pseudo_terminal.h"
#include "utils/torvish/batch_file.h"
#include "utils/torvish/torvish.h"

#include <algorithm>

namespace quastell::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

struct Torvish : testing::Test {
    platform::ScriptedMachine machine;

    Torvish() { machine.write_file("PELOR.SET", ""); }
    int run() { return machine.run(torvish::run, {}, platform::Display::full_screen); }

    // Builds the expected file with the machine's own directory in backslash form: for /tmp/x the
    // command is followed by CD \tmp\x and RUN.
    std::string batch_file_for(const std::string& lines) const {
        std::string directory = machine.directory();
        std::replace(directory.begin(), directory.end(), '/', '\\');
        return lines + "\r\nCD " + directory + "\r\nRUN\r\n";
    }
};

TEST_F(Torvish, CommandsBecomeLinesWithFilesAndVariablesInserted) {
    machine.write_file("a.bat", "ONE ^ @x %y%\r\nTWO");
    machine.write_file("my files/b.bat", "B");
    machine.set_environment("DIR", "my files");
    // A variable name may itself hold a percent sign, a blank or a caret: @%% ^%.bat below reads
    // as this variable followed by .bat and so names a.bat.
    machine.set_environment("% ^", "a");
    const std::string missing = "echo *** TORVISH ERROR: File ";
    const struct {
        std::string command, lines;
    } cases[] = {
        {"DIR^@%TMPDIR%\\x.bat^GO", "DIR\n" + missing + "???\\x.bat not found.\npause\nGO"},
        {"@a.bat @%DIR%\\b.bat^", "ONE ^ @x %y%\nTWO B\n"},
        {"echo %DIR% 100%s", "echo %DIR% 100%s"},
        {"@%% ^%.bat", "ONE ^ @x %y%\nTWO"},
        {"@x%never closed^GO", missing + "x??? not found.\npause"},
        {"@%DIR", missing + "my files not found.\npause"},
        {"@", missing + " not found.\npause"},
    };
    for (const auto& [command, lines] : cases)
        EXPECT_EQ(torvish::batch_text(command, "\\WORK\\"), lines + "\nCD \\WORK\nRUN\n") << command;
    EXPECT_EQ(torvish::batch_text("GO", "\\"), "GO\nCD \\\nRUN\n");
    EXPECT_EQ(torvish::batch_text("^GO", "\\"), "");
}

TEST_F(Torvish, OnlyAPlainCommandEndsTheShell) {
    // Commands on items with a target other than 0 must not run. Idle has target 0 but no command,
    // so choosing it writes nothing and the shell goes on.
    machine.write_file("TORVISH.mnu", "MENU 0 1\n\"Tools\" 1 \"NOT THIS\"\n"
                                      "MENU 1 3\n\"Back\" -1 \"NOR THIS\"\n\"Idle\" 0\n\"Go\" 0 \"GO^STOP\"\n");
    machine.then([&] { EXPECT_THAT(machine, AllOf(Shows("TORVISH V1.11"), Shows("│Tools│"), Shows("█▀█"))); });
    machine.type(keys::escape + "tb").then([&] { EXPECT_THAT(machine, Not(Shows("Idle"))); });
    machine.type("ti").then([&] { EXPECT_FALSE(machine.has_file("mnu.bat")); });
    machine.type("g");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.read_file("mnu.bat"), batch_file_for("GO\r\nSTOP"));
    EXPECT_THAT(machine, Not(Shows("TORVISH")));
    EXPECT_FALSE(machine.screen().bright_backgrounds);
}

TEST_F(Torvish, AKeyScriptReachesByItsInitialAnItemThatThePopupCannotShow) {
    std::string menus = "MENU 0 1\n\"All\" 1\nMENU 1 30\n";
    for (int item = 0; item < 30; ++item) {
        const std::string number = std::to_string(item);
        // Item 26 alone starts with 0, so that key is enough to pick it out.
        menus += '"' + std::string(item == 26 ? "0" : "") + "item" + number + "\" 0 \"RUN" + number + "\"\n";
    }
    machine.write_file("TORVISH.mnu", menus);
    machine.redirect_input("a0");
    ASSERT_EQ(run(), 0) << machine.errors();
    EXPECT_EQ(machine.read_file("mnu.bat"), batch_file_for("RUN26"));
}

TEST_F(Torvish, TheSetupFileSwitchesColoursOff) {
    machine.write_file("PELOR.SET", "MONOCHROME = 1\n");
    machine.then([&] { EXPECT_EQ(machine.cell(4, 3).attribute, 0x70); }).type("q");
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.read_file("mnu.bat"), "");
}

TEST_F(Torvish, TheShippedMenusOfferEveryOtherProgram) {
    const std::set<std::string> commands = commands_of("TORVISH.mnu");
    for (const char* program : {"nemet", "scvipf", "plotscv", "vdx", "pnconfig", "svconfig", "tolvar", "svcomp",
                                "pkgcheck", "drell", "mivosk", "kesto"})
        EXPECT_THAT(commands, Contains(HasSubstr(program)));
    machine.type(keys_to("TORVISH.mnu", "svconfig"));
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(machine.read_file("mnu.bat"), batch_file_for("svconfig"));
}

TEST_F(Torvish, TheLoopOfTheManualRunsNothingThatWasTypedAsAName) {
    // The first example of the manual page is the loop, and a stand-in takes the place of the plotting program.
    const std::string manual = source_path("docs/man/torvish.1");
    // Takes the first .EX block of the manual page, undoes its escapes, such as \(ha for ^, and
    // evaluates it. The program path is saved first because $1 inside a shell function is the
    // function's own argument. The torvish function presses p until kesto has written seen, and q
    // from then on; kesto records each argument in angle brackets.
    const std::string script = R"sh(
        program=$1
        torvish() { if [ -e seen ]; then printf q; else printf p; fi | "$program" >/dev/null; }
        kesto() { printf '<%s>' "$@" >seen; }
        eval "$(sed -n '/^.EX/,/^.EE/{/^.EE/q;/^.EX/d;s/\\(aq/'\''/g;s/\\(ha/^/g;s/\\-/-/g;s/\\e/\\/g;p;}' "$2")")sh";
    // Behind the script, sh becomes $0 and the two paths $1 and $2. If the loop expanded the typed
    // line, the redirections would create bad and the star would turn into file names.
    const Outcome outcome = run_command({.words = {"/bin/sh", "-c", script, "sh", program_path("torvish"), manual},
                                         .input = "a;>bad $(>bad) `>bad` * /2\n\n"});
    EXPECT_EQ(machine.read_file("seen"), "<a;>bad><$(>bad)><`>bad`><*></2>") << outcome.errors;
    EXPECT_FALSE(machine.has_file("bad"));
}

TEST_F(Torvish, AMissingOrFaultyMenuFileIsAFailure) {
    // Tests that write no menu file get the shipped one, so the shipped directory is pointed at
    // the machine's own, which has none.
    machine.set_shipped_directory(machine.directory());
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(),
                AllOf(HasSubstr("Menu file TORVISH.mnu not found.\n"), HasSubstr("End of Torvish.\n")));

    machine.write_file("TORVISH.mnu", "MENU 0 -3\n");
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("Error in menu, line 1, "));
}

TEST_F(Torvish, AFullDiskIsAFailureAndLeavesTheOldBatchFile) {
    machine.write_file("mnu.bat", "OLD");
    machine.set_free_space(0);
    machine.type("cb");
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("Cannot write mnu.bat."));
    EXPECT_EQ(machine.read_file("mnu.bat"), "OLD");
    // PELOR.SET and the old batch file remain, without a partly written third file.
    EXPECT_THAT(machine.files(), testing::SizeIs(2));
}

TEST(TorvishBatchFile, SurvivesEveryDiskFault) {
    expect_safe_under_disk_faults({
        .prepare = [](platform::ScriptedMachine& machine) { machine.write_file("mnu.bat", "OLD"); },
        .run =
            [](platform::ScriptedMachine& machine) {
                return machine.type("cb").run(torvish::run, {}, platform::Display::full_screen);
            },
    });
}

TEST_F(Torvish, TheExecutableTakesPipedKeysAndDoesNotHangWhenTheyRunOut) {
    EXPECT_EQ(run_command({.words = {program_path("torvish")}, .input = "c" + keys::down + "\n"}).exit_code, 0);
    EXPECT_EQ(machine.read_file("mnu.bat"), batch_file_for("svconfig"));

    // The input ends after the first menu choice, which must give an error instead of an endless
    // wait.
    const Outcome starved = run_command({.words = {program_path("torvish")}, .input = "c"});
    EXPECT_EQ(starved.exit_code, 1);
    EXPECT_NE(starved.errors, "");
    EXPECT_THAT(starved.output, Not(HasSubstr("\x1b")));
}

TEST_F(Torvish, OnATerminalNoKeyOfAPastedBurstIsLost) {
    PseudoTerminal terminal;
    terminal.start({.words = {program_path("torvish")}});
    terminal.read_until("Quit");
    // The 200 pairs of Down and Up cancel out, so a single lost key in this burst of 1214 bytes
    // would shift the choice away from svconfig.
    terminal.type(keys::times(200, "\x1b[B\x1b[A") + keys::times(3, "\x1b[B") + "\r\x1b[B\r");
    EXPECT_EQ(terminal.finish(), 0);
    EXPECT_EQ(machine.read_file("mnu.bat"), batch_file_for("svconfig"));
}

} // namespace
} // namespace quastell::test
