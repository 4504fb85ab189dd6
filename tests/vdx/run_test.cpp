/*
 * Runs vdx against a scripted machine and checks the exit code, the screen output and the files
 * left on disk. Most tests save sheets, call vdx(), which clears the output first, and compare the
 * stored bytes: a processed sheet carries its length as a stamp in the header, where a new one has
 * eight zeros. The later tests bring in read errors, a full disk, write protection and a save by
 * another program, and require that a sheet is either updated whole or left as it was.
 */
#include "foundation/support/core/program.h"
#include "support/disk_faults.h"
#include "vdx/batch_host.h"
#include "vdx/project.h"
#include "vdx/sheet_update.h"

#include <filesystem>

namespace quastell::vdx {
namespace {

using platform::DiskStep;
using platform::ScriptedMachine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view not_ok = "File not OK. Read it in in Scavo, and save again";

// Changes the first occurrence only. If old_part does not occur, replace() throws, so a case
// cannot silently test the unchanged text.
std::string replaced(std::string text, std::string_view old_part, std::string_view new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

TEST_F(Vdx, AFaultyCommandLineShowsTheUsageAndTouchesNothing) {
    const std::string usage = "\nUsage:\tvdx [-options] <@project response file | schematic file(s)>\n"
                              "\t-q\tQuiet mode\n\t-v\tVerbose";
    // No arguments bring the banner before the usage, and -quiet brings the usage alone. A
    // response file always gets the extension .prj, so @all.lst looks for all.prj.
    const struct {
        platform::Arguments arguments;
        std::string output;
    } cases[] = {
        {{}, "vdx - Netlist model generator - Version 1.10"},
        {{"-quiet"}, ""},
        {{"top", "/x"}, "Unknown command line option '/x'\n"},
        {{"-", "top"}, "Unknown command line option '-'\n"},
        {{"top", "@all.lst"}, "Response file 'all.prj' not found!\n"},
    };
    save("top", saved_sheet(""));
    for (const auto& [arguments, output] : cases) {
        EXPECT_EQ(vdx(arguments), 1);
        EXPECT_THAT(machine.output(), testing::StartsWith(output + usage));
    }
    // The sheet was named before the faulty option in one case, so the whole command line must be
    // checked before any work starts.
    EXPECT_FALSE(has_model("top"));
}

TEST_F(Vdx, FollowsAHierarchyBreadthFirstAndEndsWhenItNamesItself) {
    // The sheets form a loop, since top names left and left names top. The order must be TOP,
    // LEFT, RIGHT, UNDRAWN: both blocks of top come before those of left.
    save("top", saved_sheet(block_of("Left") + block_of("right")));
    save("left", saved_sheet(block_of("top") + block_of("undrawn")));
    save("Right", saved_sheet(""));
    const std::string work = "\n   Creating symbol description list\n   Creating intermediate netlist";
    // The two runs differ only in what follows each sheet's name, which is passed in as
    // sheet_done.
    const auto transcript = [](const std::string& sheet_done) {
        return "vdx - Netlist model generator - Version 1.10\nLoading fontfile 'sv110.fnt'"
               "\nProcessing file 'TOP'" +
               sheet_done + "\nProcessing file 'LEFT'" + sheet_done +
               "\n   Filename 'TOP' occurs more than once!\n   Will be processed one time only"
               "\nProcessing file 'RIGHT'" +
               sheet_done + "\nProcessing file 'UNDRAWN'\n   File 'sch\\UNDRAWN.sch' not found!\nAll done...\n";
    };

    // The later option wins, so -v undoes /Q. A sheet that only a block names may be absent
    // without failing the run.
    EXPECT_EQ(vdx({"/Q", "-v", "top"}), 0);
    EXPECT_EQ(machine.output(), transcript(work));
    EXPECT_THAT(machine.files(), ElementsAre("SCAVO.SET", "sch/Right.sch", "sch/left.sch", "sch/top.sch"));

    const std::string first_run = stored("top") + stored("left") + stored("Right");
    // From here on creating a file fails, so an exit code of 0 shows that sheets with a valid
    // stamp are not written again.
    machine.fail(DiskStep::create);
    EXPECT_EQ(vdx({"-v", "top"}), 0);
    EXPECT_EQ(machine.output(), transcript(" . . . Up to date"));
    EXPECT_EQ(stored("top") + stored("left") + stored("Right"), first_run);
}

TEST_F(Vdx, ASubsheetIsTheFirstFileAtTheCentreOfItsBlock) {
    const auto attribute = [](std::string_view text) { return format_data("0 0 50 50 35 4 0 %s\n", text); };
    const std::string long_name(100, 'N');
    // The model lists a component's attributes last to first.
    const struct {
        // Placed at (50, 50), the centre of the 100 by 100 block, except in the last case, which
        // must therefore find nothing.
        std::string attributes;
        // The name in capitals, or empty if the block has no sub-sheet. None of these sheets
        // exists, so the message that it was not found reveals which name was taken.
        std::string found;
    } cases[] = {
        {attribute("file=sub"), "SUB"},
        {attribute("FILE=second") + attribute("FILE=first"), "FIRST"},
        {attribute("FILE=sub") + attribute("REFDES=SFILE=other"), "SUB"},
        {attribute("FILE=sub") + attribute("REFDES=*M2"), "SUB"},
        {attribute("FILE=sub") + attribute(std::string(80, 'K') + "=1"), "SUB"},
        {attribute("FILE=" + long_name.substr(20)), long_name.substr(20)},
        {attribute("NOTE=x") + attribute("FILE="), ""},
        {"0 0 10 10 35 4 0 FILE=off_centre\n", ""},
    };
    // The references SFILE=other and *M2 look like an attribute and a block heading of the model,
    // and must not be taken for them. An attribute of 82 characters must not hide the FILE behind
    // it, and a name of 80 is kept whole.
    for (const auto& [attributes, found] : cases) {
        save("top", saved_sheet("*SB\n100 100\n0,0,100,0;\n;\n;\n;\n*C 0 0 0 B\n" + attributes + ";\n"));
        EXPECT_EQ(vdx({"-q", "top"}), 0);
        EXPECT_EQ(machine.output(), found.empty() ? "\n" : "\n   File 'sch\\" + found + ".sch' not found!\n");
    }
}

TEST_F(Vdx, ResponseFilesListSheetsAsTheyAreSpelled) {
    for (const char* name : {"a", "b", "c"})
        save(name, saved_sheet(""));
    // Lies in the sheet directory, so response files are looked for there as well. Blanks and line
    // ends both separate names, and empty lines are skipped.
    machine.write_file("sch/all.prj", "a.sch  b\r\n\r\nb\r\nc");
    machine.write_file("none.prj", " \r\n");

    // A response file without names is reported, but the run goes on and still succeeds.
    EXPECT_EQ(vdx({"-q", "@none", "@all.lst", "a.sch"}), 0);
    EXPECT_EQ(machine.output(), "Response file 'none.prj' is empty!\n"
                                "\n   Filename 'b' occurs more than once!\n   Will be processed one time only\n");
    EXPECT_TRUE(has_model("a") && has_model("b") && has_model("c"));
}

TEST_F(Vdx, AMissingSheetThatTheUserNamedFailsTheRunButNotTheOthers) {
    machine.write_file("all.prj", "gone top\r\n");
    // The name counts as given by the user whether it stands on the command line or in a response
    // file.
    for (const platform::Arguments& arguments : {platform::Arguments{"gone", "top"}, {"@all"}}) {
        // Takes away the model of the previous pass, which would otherwise satisfy the check
        // below.
        save("top", saved_sheet(""));
        EXPECT_EQ(vdx(arguments), 1);
        EXPECT_THAT(machine.output(), HasSubstr(".sch' not found!"));
        EXPECT_TRUE(has_model("top"));
    }
}

TEST_F(Vdx, TheModelTakesThePlaceOfWhatFollowsTheEndMarker) {
    // The model of this sheet is four bytes long and is written over the start of the tail. What
    // lies beyond stays: "older text" loses "ol" with the line end before it, keeps "der text" and
    // gets a new line end.
    const struct {
        std::string tail, becomes;
    } cases[] = {
        {"", "\r\n\r\n"},
        {"\r\n\x1a", "\r\n\r\n"},
        {"\x1a\x1a\x1a\x1a\x1a", "\r\n\r\n\x1a"},
        {"\r\nolder text", "\r\n\r\nder text\r\n"},
    };
    // The ** inside the text record must not pass for the end marker. Up to the real one the
    // drawing has 68 bytes, hence the stamp 00000068.
    const std::string drawing = dos_text("*P SCV\n1 10 00000000\n0, 0, 900, 900, 50;\n*X 0 0 35 4 0 0 a**b\n**");
    for (const auto& [tail, becomes] : cases) {
        save("top", drawing + tail);
        // The second pass finds a matching stamp and must leave the same bytes, leftovers
        // included.
        for (int pass = 1; pass <= 2; ++pass) {
            EXPECT_EQ(vdx({"top"}), 0);
            EXPECT_EQ(stored("top"), replaced(drawing, "00000000", "00000068") + becomes) << pass;
        }
    }
}

TEST_F(Vdx, ASheetThatIsUpToDateOnlyGetsAMissingLineEnd) {
    // The stamp is right, as 8 + 15 + 21 + 2 bytes make 46, so only the line end behind the marker
    // is added.
    const std::string cut_short = "*P SCV\r\n1 10 00000046\r\n0, 0, 900, 900, 50;\r\n**";
    save("top", cut_short);
    EXPECT_EQ(vdx({"top"}), 0);
    EXPECT_EQ(stored("top"), cut_short + "\r\n");
}

TEST_F(Vdx, ASheetThatIsNotInOrderStaysAsItIs) {
    const std::string sound = saved_sheet(block_of("sub"));
    const struct {
        std::string bytes;
        std::string_view message;
        // Tells whether the next sheet is still processed. Only the wrong version lets the run
        // continue, and even then the exit code is 1.
        bool run_goes_on = false;
    } cases[] = {
        {replaced(sound, "00000000", "0"), not_ok},
        {replaced(sound, "00000000", "000000000"), not_ok},
        {replaced(sound, "00000000", "-0000001"), not_ok},
        {replaced(sound, "00000000", "0000000x"), not_ok},
        {replaced(sound, "1 10 00000000", "1 0"), "too old. Use the newer version of SCAVO.\n   File not OK."},
        {replaced(sound, "*P", "*p"), not_ok},
        {replaced(sound, "*P", "*p SCV 1 10 7 0,0,9,9,50; *X 0 0 9 1 0 0 *P"), not_ok},
        {sound + "*M1 0", not_ok},
        {replaced(sound, "**", ""), not_ok},
        {"**P SCV 1 10 00000000 0,0,9,9,50;", not_ok},
        {"*P SCV", not_ok},
        {"", not_ok},
        {replaced(sound, "*C", "*Q"), "Error (-2) while reading .SCH file 'sch\\TOP.sch'"},
        {replaced(sound, "\r\n**", "*X 0 0 35 4 0 0 a**"), "Error (-1) while reading"},
        {replaced(sound, "1 10", "1 11"), "Incorrect .sch version", true},
    };
    for (const auto& [bytes, message, run_goes_on] : cases) {
        SCOPED_TRACE(bytes);
        save("top", bytes);
        save("next", saved_sheet(""));
        EXPECT_EQ(vdx({"top", "next"}), 1);
        EXPECT_THAT(machine.output(), HasSubstr(message));
        // Holds for every case: a refused sheet keeps its bytes, stamp included.
        EXPECT_EQ(stored("top"), bytes);
        EXPECT_EQ(has_model("next"), run_goes_on);
    }
}

TEST(VdxOnAFailingDisk, LeavesEverySheetOldOrComplete) {
    test::expect_safe_under_disk_faults({
        .prepare =
            [](ScriptedMachine& machine) {
                set_up_project(machine);
                // The block makes the run go on to sub, so the faults can strike while either of
                // the two sheets is updated.
                machine.write_file("sch/top.sch", saved_sheet(block_of("sub")));
                machine.write_file("sch/sub.sch", saved_sheet(""));
            },
        .run = [](ScriptedMachine& machine) { return machine.run(run, {"top"}); },
    });
}

TEST(VdxOnAFailingDisk, NeverTakesAReadErrorForTheEndOfAFile) {
    const std::string drawing = saved_sheet(block_of("sub") + "*LT 1 0\n0 50 1 0 4;\n");
    std::string updated;
    int failures = 0;
    // Counts down the reads that succeed before one fails. The first round must get through
    // without a failure, because its result is the model that later rounds are measured against.
    for (int sound_reads = 20; sound_reads >= 0; --sound_reads) {
        ScriptedMachine machine;
        set_up_project(machine);
        machine.write_file("all.prj", "top\r\n");
        machine.write_file("sch/top.sch", drawing);
        machine.write_file("sch/sub.sch", saved_sheet(""));
        machine.fail(DiskStep::read, sound_reads);
        const int exit_code = machine.run(run, {"@all"});
        const std::string top = machine.read_file("sch/top.sch");
        if (updated.empty()) {
            ASSERT_FALSE(machine.has_failed());
            updated = top;
        }
        failures += exit_code;
        // A sheet cut short by a read error would be a third outcome, neither the full update nor
        // the old drawing with exit code 1.
        EXPECT_TRUE(top == updated || (top == drawing && exit_code == 1)) << sound_reads;
        // The same for the list and the sub-sheet: success may be reported only if sub was reached
        // and changed.
        EXPECT_TRUE(exit_code == 1 || machine.read_file("sch/sub.sch") != saved_sheet("")) << sound_reads;
    }
    // Makes sure that the faults really struck. If none did, the checks above would hold without
    // proving anything.
    EXPECT_GT(failures, 5);
}

TEST_F(Vdx, AFullDiskIsNamedAsTheReason) {
    save("top", saved_sheet(block_of("sub")));
    machine.set_free_space(100);
    EXPECT_EQ(vdx({"-q", "top"}), 1);
    EXPECT_EQ(machine.output(), "\n   Disk full. File 'sch\\TOP.sch' is unchanged\n");
    EXPECT_FALSE(has_model("top"));
}

TEST_F(Vdx, ASheetTooLargeForTheMemoryStaysAsItIs) {
    std::string texts;
    // Each record takes at least 32 bytes on disk, so the sheet has over 90,000, against a limit
    // of 60,000.
    for (int line = 0; line < 3000; ++line)
        append_data(texts, "*X 0 %d 35 4 0 0 a line of text\n", line);
    save("top", saved_sheet(texts));
    machine.write_file("SCAVO.SET", "MEMUSEMAX = 60000\r\n");
    EXPECT_EQ(vdx({"-q", "top"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("\nOut of memory\nSystem error"));
    EXPECT_EQ(stored("top"), saved_sheet(texts));
}

TEST_F(Vdx, AWriteProtectedSheetFailsOnlyWhenItNeedsAModel) {
    save("done", saved_sheet(block_of("sub")));
    // Gives done a valid stamp before it is protected. Its sub-sheet does not exist yet, which
    // does not fail this run.
    ASSERT_EQ(vdx({"done"}), 0);
    save("top", saved_sheet(""));
    save("sub", saved_sheet(""));
    for (const char* name : {"sch/done.sch", "sch/top.sch"})
        std::filesystem::permissions(name, std::filesystem::perms::owner_read);

    // Only top needs writing and fails. An up-to-date done is still searched for blocks, so sub
    // gets its model in the same run.
    EXPECT_EQ(vdx({"-q", "top", "done"}), 1);
    EXPECT_EQ(machine.output(),
              "\n   File 'sch\\TOP.sch' cannot be written, and is unchanged. Is it or its directory protected?\n");
    EXPECT_EQ(stored("top"), saved_sheet(""));
    EXPECT_TRUE(has_model("sub"));
    EXPECT_THAT(machine.files(), ElementsAre("SCAVO.SET", "sch/done.sch", "sch/sub.sch", "sch/top.sch"));
}

/// Stands for an editor that saves the sheet just as vdx loads it.
struct SavingEditor : schematic::Host {
    // Called while the sheet is being loaded, which puts the save between reading and writing.
    // True lets the loading continue.
    bool ask_load_name(std::string_view /*hierarchy_file*/) override {
        save();
        return true;
    }

    // Must be set before the sheet is loaded, because calling an empty std::function throws.
    std::function<void()> save;
};

TEST_F(Vdx, ADrawingThatIsSavedMeanwhileIsNotOverwritten) {
    const std::string newer = saved_sheet("*LT 1 0\n0 50 1 0 4;\n");
    save("top", saved_sheet(""));
    SavingEditor editor;
    editor.save = [&] { save("top", newer); };
    schematic::Sheet sheet(schematic::setup_read(editor), {}, editor);
    Job job;

    // Called directly instead of through vdx(), because the test has to supply its own host.
    process_sch(job, sheet, {"top"});
    EXPECT_TRUE(job.sheet_failed);
    EXPECT_EQ(stored("top"), newer);
    EXPECT_THAT(machine.files(), ElementsAre("SCAVO.SET", "sch/top.sch"));
    EXPECT_THAT(machine.output(), HasSubstr("was changed by another program"));
}

TEST_F(Vdx, AQuestionToTheUserIsAnInternalProblem) {
    // Either answer would end with 0 or 2, so exit code 1 shows that the question never returned.
    const auto ask = [] { return run_guarded({}, [] { return BatchHost().ask_yes_no(0, 'Y') ? 0 : 2; }); };
    EXPECT_EQ(machine.run(ask), 1);
    EXPECT_THAT(machine.output(), testing::StartsWith("\n\nvdx - INTERNAL PROBLEM: Error number 8\n"));
}

TEST_F(Vdx, NeedsItsFont) {
    // With no FONTFILE setting the program loads sv110.fnt, as the hierarchy test shows, so the
    // name in the message must come from here.
    machine.write_file("SCAVO.SET", "FONTFILE = gone.fnt\r\n");
    EXPECT_EQ(vdx({"top"}), 1);
    EXPECT_THAT(machine.output(), HasSubstr("\nBad or missing fontfile 'gone.fnt'"));
}

} // namespace
} // namespace quastell::vdx
