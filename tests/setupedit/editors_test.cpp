/*
 * Plays whole sessions of the two setup editors on a scripted machine and compares the screen, the
 * output and the saved setup file. A `Sitting` writes the setup file when it is made, then queues
 * keys and checks in the order of its chained calls. Nothing of this happens until `run`, or
 * `saved`, which adds saving and quitting before it runs. The common test goes through the table
 * of uses, and the others cover refusals, lists, questions on quitting, startup options and
 * failures. A script must end with keys that quit the editor.
 */
#include "setupedit/editor_use.h"
#include "setupedit/pnconfig.h"
#include "setupedit/program.h"
#include "setupedit/svconfig.h"
#include "support/disk_faults.h"
#include "support/process.h"

namespace quastell::test {
namespace {

using namespace keys;
using platform::ScriptedMachine;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// What differs between the two editors, so that the same session code drives both.
struct Program {
    const setupedit::Profile& profile;
    platform::Program run;
    std::vector<Use> (*uses)();
};

const Program pnconfig{setupedit::pnconfig::profile, setupedit::pnconfig::run, pnconfig_uses};
const Program svconfig{setupedit::svconfig::profile, setupedit::svconfig::run, svconfig_uses};

/// A user at one of the editors.
struct Sitting {
    const Program& program;
    ScriptedMachine& machine;

    // The setup file is overwritten each time, with an empty one by default. A second `run` on the
    // same object, in contrast, goes on with the file that the first one left.
    Sitting(const Program& editor, ScriptedMachine& at, std::string_view setup = "") : program(editor), machine(at) {
        machine.write_file(file_name(), setup);
    }

    std::string file_name() const { return std::string(program.profile.setup_file.name); }

    // The way to the word is looked up now, while the script is written, so it does not depend on
    // what an earlier choice will have shown on the screen.
    Sitting& choose(std::string_view word, const std::string& keys = "") {
        return type(keys_to(program.profile.menu_file, word) + keys);
    }
    Sitting& type(const std::string& keys) {
        machine.type(keys);
        return *this;
    }
    Sitting& sees(const std::string& text) {
        // The check runs at its place in the script, after this call has returned. It therefore
        // keeps its own copy of the text, and refers to the machine and not to this object.
        machine.then([&at = machine, text] { EXPECT_THAT(at, Shows(text)); });
        return *this;
    }
    Sitting& is_on(const std::string& item) {
        machine.then([&at = machine, item] { EXPECT_EQ(selected_item(at), item); });
        return *this;
    }

    int run(const platform::Arguments& arguments = {}) {
        const int exit_code = machine.run(program.run, arguments, platform::Display::full_screen);
        // Keys left over mean that the editor quit earlier than the script supposed, and so that
        // later checks never ran.
        EXPECT_TRUE(machine.script_finished());
        return exit_code;
    }

    std::string file() const {
        std::string text = machine.read_file(file_name());
        // The editor ends lines with a carriage return and a newline. Dropping the former lets the
        // expected texts use '\n' alone.
        std::erase(text, '\r');
        return text;
    }

    /// Saves, quits, and gives the setup file.
    std::string saved() {
        // A single Enter answers the question whether to quit. A session whose saving failed would
        // be asked about its changes first.
        EXPECT_EQ(choose("WRITE").choose("QUIT", enter).run(), 0);
        return file();
    }
};

// Each use starts from an empty setup file on the same machine, so the file afterwards shows the
// effect of that word alone.
void expect_every_action_to_work(const Program& program) {
    ScriptedMachine machine;
    machine.unplug_mouse();
    furnish(machine);
    std::set<std::string> used;
    for (const Use& use : program.uses()) {
        SCOPED_TRACE(use.word);
        // The screen is checked before the keys are typed, since they may close the page. A use
        // without lines must leave the file empty.
        EXPECT_EQ(Sitting(program, machine).choose(use.word).sees(use.screen).type(use.keys).saved(),
                  use.lines.empty() ? "" : use.lines + "\n");
        used.insert(use.word);
    }
    // The words tried must be just those of the menu file, and as many as the profile has actions.
    // A new action without a use, or without a place in the menu, fails here.
    EXPECT_EQ(used, commands_of(program.profile.menu_file));
    EXPECT_EQ(used.size(), program.profile.actions.size());
}

TEST(Pnconfig, EveryActionWorksFromItsMenu) {
    expect_every_action_to_work(pnconfig);
}

TEST(Svconfig, EveryActionWorksFromItsMenu) {
    expect_every_action_to_work(svconfig);
}

struct SetupEditor : testing::Test {
    ScriptedMachine machine;

    // Each call gives a new user and writes the setup file again, while the machine and its other
    // files stay for the length of a test.
    Sitting pcb(std::string_view setup = "") { return {pnconfig, machine, setup}; }
    Sitting schematic(std::string_view setup = "") { return {svconfig, machine, setup}; }
};

TEST_F(SetupEditor, ARefusedValueBeepsAndIsAskedForAgain) {
    // The longest path allowed has 68 characters. A directory name of that length no longer fits
    // with its closing backslash, whereas a file name needs one more character to be too long.
    const std::string deep(68, 'd');
    // These directories exist, so they are refused for their names and not for being absent.
    machine.write_file("my files/x", "");
    machine.write_file(deep + "/x", "");
    machine.write_file("a;b/x", "");
    const struct {
        std::string word, typed, reason;
    } cases[] = {
        {"XSIZE", "0", "Out of range"},           {"XSIZE", "48001", "Out of range"},
        {"VIACODE", "32", "Out of range"},        {"MEMUSE", "999999", "Out of range"},
        {"LIBPATH", "none", "No such directory"}, {"DDFPATH", "driver", "No such directory"},
        {"LIBPATH", "my files", "No blanks"},     {"LIBPATH", deep, "over 68"},
        {"LIBPATH", "a;b", "No ; or ="},          {"PACKAGE", "my file", "No blanks"},
        {"PACKAGE", deep + "x", "over 68"},       {"PACKAGE", " ", "Cannot be empty"},
        {"CUSTOMER", " ", "Cannot be empty"},     {"BRDTXTA", "a;b", "No ; or ="},
        {"BRDTXTA", "a=b", "No ; or ="},
    };
    for (const auto& [word, typed, reason] : cases) {
        SCOPED_TRACE(word + " " + typed);
        // Tones add up over all the cases, so only the growth by one in this case is compared.
        const std::size_t beeps = machine.tones().size();
        // After the refusal the field is still open, and Escape is needed to leave it before the
        // menu can be used again.
        EXPECT_EQ(pcb().choose(word, typed + enter).sees(reason).type(escape).saved(), "");
        EXPECT_EQ(machine.tones().size(), beeps + 1);
    }
}

// The lists apply the same rules as typed values do. Here 64 characters, a backslash and "pen.drv"
// make 72, over the limit of 68, though the directory alone is within it.
TEST_F(SetupEditor, AFileThatNoValueCanNameIsRefusedInItsList) {
    const std::string deep(64, 'd');
    machine.write_file("my font.fnt", "");
    machine.write_file(deep + "/pen.drv", driver_file('P', "Pen"));
    const std::string setup = "DRVPATH = " + deep + "\\\n";
    EXPECT_EQ(pcb(setup).choose("FONTFILE", enter).sees("No blanks").choose("PLOTTER", enter).sees("over 68").saved(),
              setup);
}

TEST_F(SetupEditor, TheListOfFontsStartsAtTheFontInUse) {
    machine.write_file("a.fnt", "");
    machine.write_file("b.fnt", "");
    const std::string setup = "FONTFILE = b.fnt\n";
    // Enter without a move takes the row on which the list opens. Had it opened at the top,
    // "a.fnt" would be saved.
    EXPECT_EQ(pcb(setup).choose("FONTFILE", enter).saved(), setup);
}

TEST_F(SetupEditor, OpeningAFieldCutsNothing) {
    // Most of these are longer than typing allows: the customer's field takes twelve characters
    // and a file name 68. Opening a field and accepting it must still keep the whole value.
    const std::string setup = "CUSTOMER = More_than_twelve\nAUTOSAVE = 2147483646\nTEXTA = " + std::string(68, 't') +
                              "\nPACKAGE = " + std::string(300, 'p') + "\n";
    Sitting user = pcb(setup);
    for (const char* word : {"CUSTOMER", "AUTOSAVE", "BRDTXTA", "PACKAGE"})
        user.choose(word, enter);
    EXPECT_EQ(user.saved(), setup);
}

TEST_F(SetupEditor, EscapeChangesNothingSoQuitHasNothingToSave) {
    Sitting user = pcb("GRID = 60\n");
    for (const char* word : {"BORDER", "COLVIA", "PRTPORT", "PLOTTER", "FONTFILE"})
        user.choose(word, down + escape);
    user.choose("XSIZE", "5" + escape).choose("GRID", times(5, down) + enter + escape);
    // The question about saving is left out when nothing changed, so one Enter is enough.
    EXPECT_EQ(user.choose("QUIT").sees("Quit now?").type(enter).run(), 0);
    // The missing backup tells that no save took place.
    EXPECT_FALSE(machine.has_file("PELORSET.BAK"));
}

TEST_F(SetupEditor, GridListsOpenOnTheValueAndConvertWhatIsTyped) {
    // From the usual opening row, this reaches the row where a number can be typed.
    const std::string custom = times(9, down) + enter;
    const struct {
        std::string before, word, opens_on, keys, after;
    } cases[] = {
        {"", "GRID", "50 mil", custom + "30" + enter, "GRID = 33\n"},
        {"GRID = 0\n", "GRID", "???", enter + "25" + enter, "GRID = 40\n"},
        {"GRID = 25\n", "GRID", "???", enter + "2" + enter, "GRID = 25\n"},
        {"GRID = 25\n", "GRID2", "???", times(4, up) + enter, "GRID = 50\n"},
        {"", "GRID2", "1/20  inch", custom + "400" + enter, "GRID = 400\n"},
        {"", "VISGRID", "100 mil", custom + "500" + enter, "VISGRID = 600\n"},
        {"", "VISGRID", "100 mil", custom + "550" + enter, ""},
        {"VISGRID = 2147483647\n", "VISGRID", "???", keys::home + enter, "VISGRID = 60\n"},
    };
    for (const auto& [before, word, opens_on, keys, after] : cases)
        EXPECT_EQ(pcb(before).choose(word).is_on(opens_on).type(keys).saved(), after) << before << word;

    Sitting user = schematic("GRID = 25\n");
    // The number is asked for again after the refusal, so the script types 1000 straight away
    // without choosing GRID anew.
    user.choose("GRID").is_on("25").type(keys::home + enter + "1001" + enter).sees("Out of range");
    EXPECT_EQ(user.type("1000" + enter).saved(), "GRID = 1000\n");
}

TEST_F(SetupEditor, ADefaultThatOtherProgramsDoNotShareIsWrittenOnceChosen) {
    // All three are accepted at the value they open on. Two get a line, because leaving it out
    // would not mean the same to every program, and COMPRESS gets none.
    EXPECT_EQ(pcb().choose("PAPERSAVE", enter).choose("APERTURE", enter).choose("COMPRESS", enter).saved(),
              "APERTURE = DEFAULT.APR\nPAPERSAVE = 0\n");
    const std::string kept =
        "WIREWIDTH = 2\nBUSWIDTH = 6\nBUSJUNCSIZE = 8\nFONTFILE = IBM.FNT\nAPERTURE = DEFAULT.APR\n";
    // Saving drops the PAPERSAVE line but leaves the other five as they were.
    EXPECT_EQ(schematic(kept + "PAPERSAVE = 1\n").saved(), kept);
}

TEST_F(SetupEditor, DriverListsAreKeptUntilTheDirectoryChanges) {
    // The letters run from a to y, so 24 steps down reach the last driver. All are of type 'P',
    // and the list of printers finds none.
    for (char letter = 'a'; letter < 'a' + 25; ++letter)
        machine.write_file(std::string("many/") + letter + ".drv", driver_file('P', std::string("Pen ") + letter));
    Sitting user = pcb("DRVPATH = many\\\n");
    user.choose("PLOTTER", times(24, down) + escape).choose("PRINTER").sees("no driver of that kind");
    // The new driver is written while the editor runs, after the directory was first read. Writing
    // it before `run` would put it in the first list already.
    machine.then([&] { machine.write_file("many/z.drv", driver_file('P', "New pen")); });
    // Accepting the same directory does not read it again: the list still stands on the row left
    // by Escape. Going to another directory and back does, and the new driver can then be picked.
    user.choose("DRVPATH", enter).choose("PLOTTER").is_on("Pen y").type(escape);
    user.choose("DRVPATH", "driver" + enter).choose("DRVPATH", "many" + enter).choose("PLOTTER", enter);
    EXPECT_EQ(user.choose("DIGIT").sees("A mouse is present").saved(), "DRVPATH = many\\\nPLOTTER = many\\z.drv\n");

    machine.unplug_mouse();
    // Without a mouse, choosing "No digitizer" removes the old line.
    EXPECT_EQ(pcb("DIGITIZER = old.drv\n").choose("DIGIT").is_on("No digitizer").type(enter).saved(), "");
}

TEST_F(SetupEditor, APageBreaksALongValueAndLeavesWithItsMenu) {
    Sitting user = pcb("TEXTA = " + std::string(29, 'a') + "rest\n");
    user.choose("NMSETUP");
    machine.then([&] {
        // The value breaks after 29 characters, and the rest is set so that it ends in the same
        // column: 23 characters of label and 29 of value make 52, as do 48 blanks and "rest".
        EXPECT_EQ(text_in(machine, {5, 25, 3, 53}), "First title line     = " + std::string(29, 'a') + "\n" +
                                                        std::string(48, ' ') + "rest\nSecond title line    = (none)");
    });
    machine.type(escape).then([&] { EXPECT_THAT(machine, Not(Shows("title line"))); });
    // Runs the script queued above; the checks are made on the way, and the returned file is not
    // needed.
    user.saved();
}

TEST_F(SetupEditor, AnEmptyLibraryNameListsTheLibraryDirectory) {
    machine.write_file("lib/cmos.lib", "");
    machine.write_file("lib/ttl.lib", "");
    Sitting user = schematic("LIB1 = old.lib\n");
    // A blank name clears LIB1 and brings up the list of the library directory. Leaving that list
    // with Escape keeps the row empty, so its line is gone from the saved file.
    user.choose("LIBRARY", enter + " " + enter).sees("from LIB\\*.*").type(escape);
    EXPECT_EQ(user.type(down + down + enter + enter + down + enter + escape).saved(), "LIB3 = ttl.lib\n");
}

TEST_F(SetupEditor, QuitOffersToSaveAndThenAsksAgain) {
    const std::string yes = enter, no = down + enter;
    Sitting user = pcb();
    // Escape at the question about saving goes back to the menu and gives up neither the change
    // nor the session.
    user.choose("XSIZE", "5" + enter).choose("QUIT").sees("Save the changes?").type(escape).sees("pnconfig - ");
    // Refusing both to save and to quit keeps the change, so the second QUIT asks about saving
    // again.
    EXPECT_EQ(user.choose("QUIT", no + no).choose("QUIT", no + yes).run(), 0);
    EXPECT_EQ(user.file(), "");
    // Once the change is saved, the second QUIT asks only whether to quit, and so gets one answer.
    EXPECT_EQ(user.choose("XSIZE", "5" + enter).choose("QUIT", yes + no).choose("QUIT", yes).run(), 0);
    EXPECT_EQ(user.file(), "XSIZE = 5\n");
}

TEST_F(SetupEditor, AFaultyLineIsNamedAndQuitTellsThatNothingWasSaved) {
    const std::string setup = "\nGRID = 25\nnonsense\n";
    Sitting user = pcb(setup);
    user.sees("Line 3 of").choose("XSIZE", "5" + enter).choose("QUIT", enter).sees("in the file. Quit now?");
    EXPECT_EQ(user.type(escape).choose("QUIT").sees("Save the changes?").type(down + enter + enter).run(), 0);
    // The faulty file must be left as it was, with nothing lost from it.
    EXPECT_EQ(user.file(), setup);
}

TEST_F(SetupEditor, AMissingSetupFileIsCreated) {
    // The keys are queued directly, because making a `Sitting` would write the very file that has
    // to be missing.
    machine.type(keys_to("SVCONFIG.MNU", "QUIT") + enter);
    EXPECT_EQ(machine.run(svconfig.run, {"x", "-L"}, platform::Display::full_screen), 0);
    EXPECT_EQ(machine.read_file("SCAVO.SET"), ";\r\n");
}

TEST_F(SetupEditor, PnconfigInstallsSavesUnaskedAndStartsOverAfterNo) {
    Sitting user = pcb();
    machine.then([&] { EXPECT_THAT(machine, AllOf(Shows("│Pen plotter driver "), Not(Shows("Digitizer")))); });
    // Takes the second plotter and the first of the next list, then skips one with Escape. The
    // refusal to quit brings the questions back, and the second round fills in the rest.
    user.type(down + enter + enter + escape).sees("Quit now?").type(down + enter);
    EXPECT_EQ(user.type(escape + escape + enter + enter).run({"-i"}), 0);
    EXPECT_EQ(user.file(), "PLOTTER = DRIVER\\hpgl.drv\nGERBER = DRIVER\\gerber.drv\nPRINTER = DRIVER\\escp2.drv\n");
    // With another argument after "-i", the way to QUIT through the menu is all that this script
    // needs.
    EXPECT_EQ(user.choose("QUIT", enter).run({"-i", "x"}), 0);
}

TEST_F(SetupEditor, SvconfigRepeatsItsOptionsUntilTheUserQuits) {
    machine.unplug_mouse();
    Sitting user = schematic();
    user.type(enter + "a.lib" + enter + escape + enter + escape + escape).sees("Digitizer driver?").type(escape);
    // Saving but not quitting leads back to the first library. The five Escapes pass the questions
    // of that second round, and since nothing changed in it, one Enter quits.
    user.sees("Save the changes?").type(enter + down + enter).is_on("Lib. 1");
    EXPECT_EQ(user.type(times(5, escape) + enter).run({"-l", "-i", "-l"}), 0);
    EXPECT_EQ(user.file(), "PLOTTER = DRIVER\\dxfpcb.drv\nLIB1 = a.lib\n");
}

TEST_F(SetupEditor, AMissingFileOfItsOwnEndsTheEditorWithAFailure) {
    // Writing a file creates the directory. It has none of the editor's own files, so each of them
    // is missing at first.
    machine.write_file("shipped/none", "");
    machine.set_shipped_directory(machine.directory() + "/shipped");
    const struct {
        std::string file, kind, keys;
    } cases[] = {{"pnconfig.msg", "message", " "}, {"pncohelp.hlp", "help", " "}, {"pnconfig.mnu", "menu", ""}};
    for (const auto& [file, kind, keys] : cases) {
        EXPECT_EQ(pcb().type(keys).run(), 1);
        EXPECT_THAT(machine.output(), HasSubstr("Unable to open " + kind + " file."));
        // Supplying each file after its failure lets the next run get as far as the following one.
        machine.write_file(file, read_host_file(shipped_path(file)));
    }
    // An empty menu file can be opened but has no first menu, and this too ends the editor with
    // exit code 1.
    machine.write_file("pnconfig.mnu", "");
    EXPECT_EQ(pcb().run(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("no MENU 0\nUnable to open menu file."));
}

TEST_F(SetupEditor, AWordWithoutAParameterDoesNothing) {
    // A small menu takes the place of the shipped one, with six words that have no parameter and
    // QUIT as the last.
    machine.write_file("pnconfig.mnu",
                       "MENU 0 7\n\"A\" 0 \"ACOL\"\n\"B\" 0 \"BCOL\"\n\"C\" 0 \"ALAYER\"\n\"D\" 0 \"BLAYER\"\n"
                       "\"E\" 0 \"MISSING\"\n\"F\" 0 \"MACPATH\"\n\"Q\" 0 \"QUIT\"\n");
    Sitting user = pcb();
    // Landing on "Q" after six times Enter and Down shows that none of the words opened anything
    // that swallowed a key.
    EXPECT_EQ(user.type(times(6, enter + down)).is_on("Q").type(enter + enter).run(), 0);
}

TEST_F(SetupEditor, AnActionForAnUnknownParameterIsReportedAsAFaultOfTheProgram) {
    const auto faulty = [](setupedit::Editor& editor) { perform(editor, setupedit::cfg_toggle_one("NO_SUCH")); };
    // The `Sitting` only writes the setup file and queues the answer. The machine then runs the
    // faulty action in place of the editor's usual work.
    pcb().sees("Quit now?").type(enter);
    EXPECT_EQ(machine.run([&] { return run_editor(pnconfig.profile, faulty); }, platform::Display::full_screen), 0);
    EXPECT_THAT(machine.output(), HasSubstr("Fndvalue: unknown parametername."));
}

TEST(SetupEditorWrite, SurvivesEveryDiskFaultAndStillOffersToSave) {
    expect_safe_under_disk_faults({
        .prepare =
            [](ScriptedMachine& machine) {
                // The setup file and its backup hold different values, so the two can be told
                // apart after a fault.
                machine.write_file("PELOR.SET", "GRID = 25\n");
                machine.write_file("PELORSET.BAK", "GRID = 10\n");
            },
        .run =
            [](ScriptedMachine& machine) {
                const auto to = [](std::string_view word) { return keys_to("PNCONFIG.MNU", word); };
                // What to answer on quitting depends on whether the save failed, which is known
                // only while the script plays. The last keys are therefore chosen in a step of
                // their own.
                machine.type(to("XSIZE") + "5" + enter + to("WRITE") + to("QUIT"));
                // "No" to saving, which is asked only after a failure; "Yes" to quitting.
                machine.then([&machine] { machine.type(machine.has_failed() ? down + enter + enter : enter); });
                return machine.run(pnconfig.run, {}, platform::Display::full_screen);
            },
        .reported =
            [](const ScriptedMachine& machine, int) {
                // A failure counts as reported only if the user was told that nothing was saved
                // and was then offered to save again.
                return testing::Value(machine.output(), AllOf(HasSubstr("NOT saved"), HasSubstr("Save the changes?")));
            },
    });
}

} // namespace
} // namespace quastell::test
