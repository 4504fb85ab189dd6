// What the setup editors write, as the other programs read it.
#include "setupedit/editor_use.h"
#include "support/process.h"

namespace quastell::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// Each test first lets a setup editor rewrite the setup file as a real process, then starts the
// other programs in the same directory. The order matters: what they read has to be the editor's
// work, not the one-line file from the constructor.
class EditedSetup : public testing::Test {
protected:
    EditedSetup() {
        furnish(machine);
        for (const char* setup : {"PELOR.SET", "SCAVO.SET"})
            machine.write_file(setup, "DIGITIZER = DRIVER\\tablet.drv\n");
    }

    /// The terminal's mouse keeps the editors from offering a digitizer, so the files name one from the start.
    void change_everything(const std::string& editor, const std::vector<Use>& uses) {
        const std::string menu = editor + ".mnu";
        std::string script;
        // All changes go into a single session, followed by one WRITE and one QUIT, so a use whose
        // keys leave the editor in the wrong menu spoils the ones after it.
        for (const Use& use : uses)
            if (use.word != "DIGIT")
                script += keys_to(menu, use.word) + use.keys;
        expect_no_complaint({editor}, script + keys_to(menu, "WRITE") + keys_to(menu, "QUIT") + keys::enter);
    }

    static void expect_no_complaint(std::vector<std::string> words, const std::string& script = {}) {
        words.front() = program_path(words.front());
        const Outcome outcome = run_command({words, script});
        EXPECT_EQ(outcome.exit_code, 0) << words.front() << '\n' << outcome.output << outcome.errors;
        // An exit code of 0 is not enough here: the output is also searched for complaints about
        // the setup file.
        EXPECT_THAT(outcome.output, AllOf(Not(HasSubstr("Error in line")), Not(HasSubstr("SETUP-file"))));
    }

    platform::ScriptedMachine machine;
};

TEST_F(EditedSetup, TheBoardProgramsReadItAndNemetPlotsWithTheDriverPicked) {
    change_everything("pnconfig", pnconfig_uses());
    // Stops the test early, because the %ADD10 expected in beacon.g0 below depends on this driver.
    ASSERT_THAT(machine.read_file("PELOR.SET"), HasSubstr("gerberx.drv"));
    // The commands name beacon and board without a directory, so the files in work are found, and
    // shapes.lib lands in parts, by way of the edited setup. The placement starts with no_shp, and
    // the DIP14 seen after drell comes from the entry for 7400.
    machine.write_file("work/beacon.ipf", read_host_file(source_path("examples/board/beacon.ipf")));
    machine.write_file("work/board.ddf", "*SDIP14\n0,0;\n**\n");
    machine.write_file("my.dat", "7400 : DIP14;\n");
    machine.write_file("board.plc", "U1,7400,no_shp,1200,2400,90.00,;\n");

    expect_no_complaint({"nemet", "beacon"}, "jltwolayer\r.pgstandard\rn\r\r.qy");
    EXPECT_THAT(machine.read_file("work/beacon.g0"), HasSubstr("%ADD10"));
    expect_no_complaint({"drell", "board"});
    EXPECT_THAT(machine.read_file("board.plc"), HasSubstr("DIP14"));
    expect_no_complaint({"tolvar", "board", "shapes"});
    EXPECT_TRUE(machine.has_file("parts/shapes.lib"));
    expect_no_complaint({"torvish"}, "q");
}

TEST_F(EditedSetup, TheSchematicProgramsReadIt) {
    change_everything("svconfig", svconfig_uses());
    machine.write_file("work/display.sch", read_host_file(source_path("examples/schematic/sch/display.sch")));

    expect_no_complaint({"scvipf", "display"});
    expect_no_complaint({"plotscv", "display", "/O.", "/TP", "/DSVPLOT.DEF", "/Cn", "/Z100"});
    EXPECT_THAT(machine.read_file("display.plt"), HasSubstr("PD"));
    expect_no_complaint({"vdx", "display"});
    expect_no_complaint({"svcomp", "display", "symbols"});
    EXPECT_TRUE(machine.has_file("parts/symbols.lib"));
}

} // namespace
} // namespace quastell::test
