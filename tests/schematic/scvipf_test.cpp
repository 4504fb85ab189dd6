/*
 * The whole converter is run on a scripted machine: command line in, exit code, screen, output
 * text and files out. Sheets are put into the directory named by the settings file, and a test
 * passes if the right plot files exist afterwards and the messages fit. Files stay on the machine
 * from one run to the next, so tests that convert a sheet again delete its plot file or set its
 * time first. The last tests cover fatal errors, questions that a batch run cannot answer, and the
 * example project.
 */
#include "foundation/support/core/program.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/text/format.h"
#include "platform/scripted/scripted_machine.h"
#include "schematic/scvipf/batch_host.h"
#include "schematic/scvipf/screen.h"
#include "schematic/scvipf/scvipf.h"
#include "support/disk_faults.h"
#include "support/process.h"

#include <gmock/gmock.h>

namespace quastell::scvipf {
namespace {

using platform::ScriptedMachine;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The symbol has a solid outline and no box, and its attribute has visibility 0. Dashed lines and
// SECRET=1 can therefore only come from the switches.
const std::string sound = "*P SCV\n1 10 0\n0, 0, 2000, 2000, 50;\n*SBOX\n40 80\n1,4,0,0,40,0;\n;\n;\n;\n"
                          "*C 500 500 0 BOX\n0 0 0 0 35 4 0 SECRET=1\n;\n**\n";
const std::string damaged = "*P SCV\n1 10 0\n0, 0, 2000, 2000, 50;\n*Q\n**\n";
const std::string too_new = "*P SCV\n2 0 0\n**\n";
// The sheet is 40000 wide and still 39300 without its margins, more than the 32767 that a plot can
// span.
const std::string too_large = "*P SCV\n1 10 0\n-20000, 0, 20000, 2000, 50;\n**\n";

// The output is cleared first, so it holds the text of the latest run alone.
int run_on(ScriptedMachine& machine, const platform::Arguments& arguments) {
    machine.clear_output();
    return machine.run(run, arguments, platform::Display::full_screen);
}

class Scvipf : public testing::Test {
protected:
    Scvipf() { machine.write_file("SCAVO.SET", "SCHPATH = sch\n"); }

    int convert(const platform::Arguments& arguments) { return run_on(machine, arguments); }
    void add(const std::string& name, const std::string& text) { machine.write_file("sch/" + name + ".sch", text); }

    /// The names of the sheets that have a plot file, run together.
    std::string plotted() const {
        // Cuts the four characters of the directory in front and the four of the extension behind:
        // sch/a1.IPF gives a1.
        std::string names;
        for (const std::string& file : machine.files())
            if (file.ends_with(".IPF"))
                names += file.substr(4, file.size() - 8);
        return names;
    }

    ScriptedMachine machine;
};

TEST_F(Scvipf, AWrongCommandLineEndsBeforeTheBanner) {
    add("a", sound);
    EXPECT_EQ(convert({}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("\tSCVIPF <options> <filename> [<filename>]\n"));
    // These cover an unknown letter, a known one without its sign, a letter with something else
    // after it, and a bare dash. The sheet a is sound, so the empty list of plots at the end shows
    // that options are checked before any conversion.
    for (const std::string option : {"/x+", "/B", "-Ix", "-"}) {
        EXPECT_EQ(convert({"a", option}), 1);
        EXPECT_THAT(machine.output(), HasSubstr("Unknown commandline option '" + option + "'."));
        EXPECT_THAT(machine.screen_text(), Not(HasSubstr("IPF generator")));
    }
    EXPECT_EQ(plotted(), "");
}

TEST_F(Scvipf, TheSwitchesAddSymbolBoxesAndHiddenAttributes) {
    add("a", sound);
    const struct {
        platform::Arguments arguments;
        bool box;
        bool hidden;
    } cases[] = {{{"a"}, false, false}, {{"/b+", "a"}, true, false}, {{"-B+", "a", "/I+", "/B-"}, false, true}};
    // Options count for the whole run wherever they stand, and a later one overrides an earlier
    // one: -B+ followed by /B- leaves the box off.
    for (const auto& [arguments, box, hidden] : cases) {
        // A plot file no older than its sheet is left alone, so without this the next case would
        // read the previous result.
        DOSDELETE("sch/a.IPF");
        ASSERT_EQ(convert(arguments), 0);
        const std::string file = machine.read_file("sch/a.IPF");
        EXPECT_EQ(file.find("L 1 ") != file.npos, box);
        EXPECT_EQ(file.find("SECRET=1") != file.npos, hidden);
    }
}

TEST_F(Scvipf, TheLastNameComesFirstAndTheBannerStaysUp) {
    add("a", sound);
    machine.write_file("elsewhere/b%s^H.sh", sound);
    // The pattern without a match and the empty name are passed over and don't spoil the exit
    // code.
    EXPECT_EQ(convert({"a", "nothing*", "", "elsewhere\\b*.sh"}), 0);
    // The file name contains %s and ^H, which must be printed as they stand and not be taken for a
    // format or a control character.
    EXPECT_THAT(machine.output(),
                testing::MatchesRegex("loading .*b%s\\^H.sh\ngenerating .*H.IPF\nsaving .*H.IPF\n"
                                      "loading .*a.sch\ngenerating .*a.IPF\nsaving .*a.IPF\nAll done...\n"));
    // The text is centred in 60 columns: 24 blanks, 11 characters and 25 blanks.
    EXPECT_THAT(machine.row_text(12),
                HasSubstr("│" + std::string(24, ' ') + "All done..." + std::string(25, ' ') + "│"));
    EXPECT_EQ(machine.cell(12, 10).attribute, 0x0E);
    EXPECT_EQ(machine.elapsed_hundredths(), 4 * 200);

    machine.write_file("SCAVO.SET", "MONOCHROME = 1\n");
    EXPECT_EQ(convert({"a"}), 0);
    EXPECT_EQ(machine.row_text(0), std::string(24, ' ') + "SCVIPF - IPF generator - V1.10");
    // The same cell is yellow on black (0x0E) on a colour screen and bright white on black (0x0F)
    // in monochrome.
    EXPECT_EQ(machine.cell(12, 10).attribute, 0x0F);
}

TEST_F(Scvipf, OnlyAPlotFileOlderThanItsSheetIsMadeAgain) {
    add("a", sound);
    const CalendarTime drawn = *DOSGETFTIME("sch/a.sch");
    for (const int age : {-2, 0, 2}) {
        machine.write_file("sch/a.ipf", "old");
        // The age is subtracted, so 2 makes the plot file older than the sheet and -2 makes it
        // newer. Equal times count as up to date.
        DOSSETFTIME("sch/a.ipf", drawn - age);
        EXPECT_EQ(convert({"a"}), 0);
        EXPECT_EQ(machine.read_file("sch/a.ipf") != "old", age > 0) << age;
    }
}

TEST_F(Scvipf, AFailedSheetGetsNoPlotFileAndOnlyADamagedOneEndsTheRun) {
    const struct {
        std::string text;
        std::string_view message;
        std::string_view plotted;
    } cases[] = {
        {damaged, "Error (-2) while reading .SCH file '", "a2"},
        {too_new, "Incorrect .sch version", "a2z"},
        {too_large, "too large for '", "a2z"},
    };
    add("a2", sound);
    add("z", sound);
    for (const auto& [text, message, names] : cases) {
        add("a1", text);
        DOSDELETE("sch/z.IPF");
        // Names are worked off from the last, so a2 and a1 come before z. The damaged a1 stops the
        // run after a2, while the other two faults let it go on to z; the exit code is 1 in all
        // three cases.
        EXPECT_EQ(convert({"z", "a?"}), 1);
        EXPECT_EQ(plotted(), names);
        const std::string& said = machine.output();
        // Looking behind the last saving line makes sure that the message comes after the last
        // plot file was written, where it is still to be seen at the end.
        EXPECT_THAT(said.substr(said.rfind("saving")), HasSubstr(message));
        EXPECT_THAT(said, Not(HasSubstr("All done")));
    }
}

TEST_F(Scvipf, ADiskWithoutRoomToSpareGetsNoPlotFile) {
    add("a", sound);
    for (const int free_bytes : {499, 1200}) {
        machine.set_free_space(free_bytes);
        EXPECT_EQ(convert({"a"}), 1);
        EXPECT_THAT(machine.output(), HasSubstr("Cannot write plot file"));
        // The exact list of files rules out a half-written or temporary file as well as a finished
        // plot.
        EXPECT_THAT(machine.files(), testing::ElementsAre("SCAVO.SET", "sch/a.sch"));
    }
}

TEST(ScvipfOnAFailingDisk, LeavesTheOldPlotFileOrTheNewOne) {
    test::expect_safe_under_disk_faults({
        .prepare =
            [](ScriptedMachine& machine) {
                machine.write_file("SCAVO.SET", "");
                machine.write_file("sch/a.sch", sound);
                machine.write_file("sch/a.IPF", "old");
                // The old plot file is made older than the sheet, as the run would otherwise skip
                // it and write nothing that could fail.
                DOSSETFTIME("sch/a.IPF", *DOSGETFTIME("sch/a.sch") - 10);
            },
        .run = [](ScriptedMachine& machine) { return run_on(machine, {"a"}); },
    });
}

TEST_F(Scvipf, AMissingFontAndAFullPoolAreFatal) {
    std::string texts;
    // 16000 texts of 80 characters each are more than the pool for texts can take.
    for (int n = 0; n < 16'000; ++n)
        append_data(texts, "*X 0 0 1 1 0 0 %s\n", std::string(80, 'x'));
    add("a", texts + "**");
    EXPECT_EQ(convert({"a"}), 1);
    EXPECT_THAT(machine.output(), EndsWith("SYSTEM ERROR : Out of memory!\n"));

    machine.write_file("SCAVO.SET", "FONTFILE = none.fnt\n");
    EXPECT_EQ(convert({"a"}), 1);
    // The comparison covers the whole output, so the missing font ends the run before a sheet is
    // mentioned.
    EXPECT_EQ(machine.output(), "Bad or missing fontfile 'none.fnt'\n");
    EXPECT_EQ(plotted(), "");
}

TEST_F(Scvipf, AQuestionToTheUserEndsTheRunWithItsNumberInABoxOverTheBanner) {
    const struct {
        // Lambdas without captures convert to plain function pointers, which lets the table hold
        // one call for each question.
        void (*ask)(BatchHost&);
        int number;
    } cases[] = {
        {[](BatchHost& host) { host.pick_symbol(); }, 1},       {[](BatchHost& host) { host.sel_symbol_name(); }, 2},
        {[](BatchHost& host) { host.input_symbol_name(); }, 3}, {[](BatchHost& host) { host.choose_symbol_name(); }, 4},
        {[](BatchHost& host) { host.ask_yes_no(0, 'Y'); }, 9},
    };
    for (const auto& question : cases) {
        // The banner is shown first so that the box has something to cover. The return of 0 must
        // not be reached, since the run below is expected to end with 1.
        const auto ask_behind_banner = [&] {
            show_banner(false);
            BatchHost host;
            question.ask(host);
            return 0;
        };
        const auto program = [&] { return run_guarded({}, ask_behind_banner); };
        machine.clear_output();
        EXPECT_EQ(machine.run(program, platform::Display::full_screen), 1);
        const std::string heading = "SCVIPF - INTERNAL PROBLEM: Error number " + std::to_string(question.number);
        EXPECT_EQ(machine.output(), heading + "\n");
        // The heading has 41 characters with a number of one digit, which with 9 and 10 blanks
        // fills the 60 columns of the box.
        EXPECT_THAT(machine.row_text(9), HasSubstr("│" + std::string(9, ' ') + heading + std::string(10, ' ') + "│"));
        EXPECT_THAT(machine.row_text(14), HasSubstr("│" + std::string(60, ' ') + "│"));
        EXPECT_THAT(machine.row_text(15), HasSubstr("─┘"));
    }
}

TEST_F(Scvipf, TheExampleConvertsAndUsesEveryLineStyle) {
    // The example is copied from the source tree together with its own settings file, which
    // replaces the one written by the fixture.
    for (const std::string name : {"SCAVO.SET", "sch/counter.sch", "sch/display.sch"})
        machine.write_file(name, test::read_host_file(test::source_path("examples/schematic/" + name)));
    EXPECT_EQ(convert({"*"}), 0);
    EXPECT_EQ(plotted(), "counterdisplay");
    // The four L records stand for the four line styles. The carets around RESET must reach the
    // plot file unchanged.
    for (const std::string_view record : {"L 0 ", "L 1 ", "L 2 ", "L 3 ", " FILE=display\r\n", " ^RESET^\r\n"})
        EXPECT_THAT(machine.read_file("sch/counter.IPF"), HasSubstr(record));
}

} // namespace
} // namespace quastell::scvipf
