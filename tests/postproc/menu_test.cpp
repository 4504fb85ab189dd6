/*
 * Drives nemet's menu with queued keys and checks the screen, the exit code and the files that
 * remain. Files are written at once, but keys and screen checks wait in one script, in the order
 * in which they were queued, until run or finish plays it. A check must therefore stand right
 * behind the keys whose effect it looks at. The first group of tests covers starting, the status
 * display and the design file; the second edits plot lists on a board of four layers and mostly
 * judges them by the text of the saved list.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/core/type_word.h"
#include "postproc/menu/actions.h"
#include "postproc/nemet_fixture.h"

namespace quastell::nemet {
namespace {

using namespace test;
using enum JobOption;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Frame : public NemetTest {
protected:
    // The text is captured by value because the check runs long after this call has returned.
    void expect_shown(const std::string& text) {
        machine.then([this, text] { EXPECT_THAT(machine, Shows(text)); });
    }
};

TEST_F(Frame, TheMenuReachesEveryActionAndNoOther) {
    Session session;
    // The set merges words that several actions share, so the count is of distinct words.
    // Comparing whole sets catches a menu command without an action as well as an action that the
    // menu lacks.
    std::set<std::string> words;
    for (const action_entry& action : action_table(session))
        words.emplace(action.word);
    EXPECT_EQ(words.size(), 52u);
    EXPECT_EQ(commands_of("nemet.mnu"), words);
}

TEST_F(Frame, AStartThatFailsSaysWhyAndExitsWithOne) {
    const struct {
        platform::Arguments arguments;
        std::string setup, said;
    } cases[] = {
        {{}, "", "nemet design"},
        {{"board", "-x"}, "", "Unknown option -x."},
        {{"board", "/B19200"}, "", "not: 19200"},
        {{"board"}, "FONTFILE = none.fnt", "Fontfile none.fnt not found!!"},
    };
    for (const auto& [arguments, more_setup, said] : cases) {
        // setup writes the whole file anew, so nothing from the case before lingers. The call
        // behind the loop clears the missing font in the same way.
        setup(more_setup);
        EXPECT_EQ(run(arguments), 1);
        EXPECT_THAT(machine.output(), HasSubstr(said));
    }
    setup("");
    machine.write_file("nemet.mnu", "no menu here\n");
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("install it again (nemet.mnu)."));
    // The program's own files are now sought where the test's files are, and no message file is
    // there. The bad menu is still in place, so this also shows that the messages are loaded
    // before the menu.
    machine.set_shipped_directory(machine.directory());
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(), HasSubstr("No message file NEMET.MSG!!"));
}

TEST_F(Frame, ABadObjectIsNamedInHexadecimal) {
    // The mismatch of types is raised inside the run, so it takes the program's own way out and
    // run returns 1. The address differs between runs, hence the pattern below.
    machine.then([] { ADTVER(TypeWord(ObjectType::arc), ObjectType::timer, "tmr"); });
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(machine.output(), testing::ContainsRegex("Adtverif : Bad object [0-9A-F]{4}:[0-9A-F]{4} in tmr, line"));
    EXPECT_THAT(machine.output(), HasSubstr("Memory corrupted or program error"));
}

TEST_F(Frame, TheStatusFollowsTheSetupAndTheActions) {
    setup("UNITS = 2");
    for (const char* text : {"Nemet V4.20", "Photoplotter : Gerber RS-274X", "Design       : .\\board",
                             "Output path  : out", "Coordinates  : millimetres", "Jobs to plot : -"})
        expect_shown(text);
    choose("COORDS");
    expect_shown("Coordinates  : inches");
    choose("COMPRESS");
    expect_shown("Compression  : off");
    // The new path replaces the one from /Oout, and its leading blanks are dropped.
    choose("OUTPUT").type("  films \r");
    expect_shown("Output path  : films ");
    // The empty third job ends the list in use, so the status says 0..1 although another job
    // follows.
    load_jobs({copper_job(1), copper_job(2), {}, copper_job(1)});
    // 49 is not accepted: the question still stands after the enter, and it takes an escape to get
    // back to the status.
    choose("PFNR").type("49\r");
    expect_shown("Job to change: 49");
    machine.type(keys::escape);
    expect_shown("Coordinates  : inches");
    expect_shown("Jobs to plot : 0..1");
    // A bare enter at QUIT means no, so the program goes on and finish has to choose QUIT again.
    choose("QUIT").type(keys::enter);
    finish({"board", "extra", "/Oout", "-m"});
}

TEST_F(Frame, AMissingDriverOffersToQuit) {
    // These lines follow the standard setup and override its drivers. hpgl.drv serves as a plotter
    // driver elsewhere, but as the Gerber driver it is reported like a missing file.
    setup("PLOTTER = none.drv\nGERBER = hpgl.drv");
    expect_shown("its name: none.drv");
    expect_shown("its name: hpgl.drv");
    machine.type("n");
    finish();
}

TEST_F(Frame, TheMenuDoesNotStartWithoutADesign) {
    // The enter closes the message about the missing design, and the escape leaves the choice of
    // another, which ends the program with 1. In the second run an enter picks board.ipf instead.
    machine.type(keys::enter + keys::escape);
    EXPECT_EQ(run({"other"}), 1);
    EXPECT_TRUE(machine.script_finished());

    machine.type(keys::enter + keys::enter);
    expect_shown("board.ipf");
    finish({"other"});
}

TEST_F(Frame, AKeyScriptAnswersTheQuestionsForAMissingDesign) {
    // The keys come from redirected input here, so the script has to carry QUIT and its answer
    // itself; finish would queue them as typed keys.
    machine.redirect_input(keys::enter + keys::enter + keys_to("nemet.mnu", "QUIT") + "y");
    EXPECT_EQ(run({"other"}), 0) << machine.errors();
    EXPECT_THAT(machine.output(), HasSubstr("board.ipf"));
}

TEST_F(Frame, NoRunStartsAfterAFailedOpen) {
    machine.write_file("damaged.ipf", "= PELORIN\n9\n");
    load_jobs({copper_job(1)});
    // The failed open also gives up board.ipf, which was open before. Each run command must then
    // stop at a message instead of plotting the old design.
    choose("FILENAME").type("\rdamaged\r" + keys::enter + keys::escape);
    for (const char* command : {"GOGERB", "DXFCS", "DRILL"}) {
        choose(command);
        expect_shown("No design is open");
        machine.type(keys::enter);
    }
    finish();
    // The full list of files proves that none of the three commands left any output.
    EXPECT_THAT(machine.files(), testing::ElementsAre("PELOR.SET", "board.ipf", "damaged.ipf", "jobs.pls"));
}

TEST_F(Frame, AFileIsViewedAsItStands) {
    // The text holds a percent sign and a caret sequence, which must reach the screen as plain
    // characters and not act as formatting.
    machine.write_file("notes.txt", "100%d ^rplain\r\n");
    choose("VIEW").type("\rnotes\r");
    expect_shown("100%d ^rplain");
    machine.type(keys::escape);
    choose("VIEW").type("*.none\r");
    expect_shown("No file matches");
    finish();
}

class Jobs : public Frame {
protected:
    // Replaces the default board of two layers, so that the lists offer inner layers too.
    Jobs() { design({.layers = {"", "", "", ""}}); }

    /// Flips the items of the open list and leaves it.
    void flip(std::initializer_list<int> items) {
        // Each item is counted from the top, since home comes first; flip({0, 3}) works wherever
        // the cursor was left.
        for (const int item : items)
            machine.type(keys::home + keys::times(item, keys::down) + keys::enter);
        machine.type(keys::escape);
    }

    // Ends the test's script: it quits the program and runs all the queued steps, so later keys
    // would need a new run. The typed extension gives way to .pls.
    std::string saved_list() {
        choose("WRITETO").type("saved.txt\r");
        finish();
        return machine.read_file("saved.pls");
    }
};

TEST_F(Jobs, AListComesBackFromItsFile) {
    // The values strain the format: the highest bit of a mask, a negative oversize and large
    // numbers. Masks and options are hexadecimal, the two sizes decimal. The last job differs, to
    // show that the end of the list is kept too.
    std::vector<plot_job> jobs(job_count, {0x8000'0001, 0xA, 0x7FFFF, -500, 1000});
    jobs.back().oversize = 7;
    load_jobs(jobs);
    const std::string saved = saved_list();
    EXPECT_THAT(saved, StartsWith("V4.20;\r\n#80000001,A,7FFFF,-500,1000;\r\n"));
    EXPECT_THAT(saved, testing::EndsWith(",7,1000;\r\n*28;\r\n"));

    plot_list list;
    EXPECT_EQ(read_pls(*scan_open_mode("saved.pls", FileMode::binary), list), ListFault::none);
    EXPECT_THAT(list.jobs, testing::ElementsAreArray(jobs));
    EXPECT_EQ(list.count_used_jobs(), 31);
}

TEST_F(Jobs, TheListOfPlotListsStartsAtTheOneInUse) {
    machine.write_file("a.pls", plot_list_file({copper_job(1)}));
    machine.write_file("b.pls", plot_list_file({copper_job(1), copper_job(2), copper_job(1)}));
    choose("LOAD").type(keys::down + keys::enter);
    // The bare enter must land on b.pls, the list just loaded. Had the cursor gone back to a.pls,
    // the status would not reach job 2.
    choose("LOAD").type(keys::enter);
    expect_shown("Jobs to plot : 0..2");
    finish();
}

TEST_F(Jobs, AListOfAnotherVersionOrLayoutIsRefused) {
    const std::string sound = plot_list_file({copper_job(1)});
    const std::string jobs = sound.substr(sound.find('#'), sound.find('*') - sound.find('#'));
    // The closing number is hexadecimal, so 32 gives 50 percent, and the digits in front of 0032
    // have no effect. A refused list leaves the percentage at its initial 40.
    const struct {
        std::string text;
        ListFault fault;
        int percent;
    } cases[] = {
        {"V4.10;\n" + jobs + "*ABC0032;\n", ListFault::none, 50},
        {"V4.21;\n" + jobs + "*32;\n", ListFault::wrong_version, 40},
        {"V5.00;\n" + jobs + "*32;\n", ListFault::wrong_version, 40},
        {jobs, ListFault::wrong_version, 40},
        {"V4.20;\n" + jobs, ListFault::bad_layout, 40},
        {"V4.20;\n#1,2;\n" + jobs + "*32;\n", ListFault::bad_layout, 40},
    };
    for (const auto& [text, fault, percent] : cases) {
        machine.write_file("list.pls", text);
        plot_list list;
        EXPECT_EQ(read_pls(*scan_open_mode("list.pls", FileMode::binary), list), fault) << text;
        EXPECT_EQ(list.centre_mark_percent, percent);
    }
    // list.pls still holds the last case, with its short record, and it is the only list on offer.
    choose("LOAD").type(keys::enter);
    expect_shown("The plot list is damaged");
    machine.type(keys::enter);
    finish();
}

TEST_F(Jobs, AFailedSaveLeavesTheOldList) {
    load_jobs({copper_job(1)});
    const std::string old_list = machine.read_file("jobs.pls");
    choose("TRACKS");
    flip({3});
    // Queued as a step so that space runs out just before SAVE; set directly, the limit would hold
    // from the start of the run.
    machine.then([&] { machine.set_free_space(100); });
    choose("SAVE").type("y");
    expect_shown("rights: jobs.pls");
    machine.type(keys::enter);
    finish();
    EXPECT_EQ(machine.read_file("jobs.pls"), old_list);
}

TEST_F(Jobs, LayersAreChosenInTheOrderOfTheStack) {
    choose("TRACKS");
    expect_shown("Inner 2");
    // The second item is layer 4, not layer 2, as the bottom comes last: items 0 and 1 give 1 + 8
    // = 9. Items 2 and 3 are the layers with bits 4 and 2, which make 6.
    flip({0, 1});
    choose("PADS");
    flip({2, 3});
    EXPECT_THAT(saved_list(), StartsWith("V4.20;\r\n#9,6,0,8,2;"));
}

TEST_F(Jobs, OptionsThatExcludeEachOtherArePutRight) {
    choose("TOGGLES");
    flip({8, 9});
    expect_shown("only B is kept");
    choose("PFNR").type("1\r");
    choose("TRACKS");
    flip({0});
    choose("TOGGLES");
    flip({1, 2, 7, 14, 15});
    machine.type("50\r");
    // C002 has three bits set for the five items flipped, and the track layer chosen for job 1 is
    // back at 0. The 50 typed after leaving the list is saved as hexadecimal 32.
    EXPECT_THAT(saved_list(), AllOf(StartsWith("V4.20;\r\n#0,0,D00,8,2;\r\n#0,0,C002,8,2;"), HasSubstr("*32;")));
}

TEST_F(Jobs, ThePenExcessIsWhatTheLargestOversizeLeaves) {
    // The second answer is the largest oversize, and the excess is what remains above the first.
    // Job 0 keeps 8 and takes 12, leaving 4; job 1 takes 3 below the unchanged 10, leaving 7; job
    // 2 keeps 8 and 2.
    for (int job = 0; const std::string& answers : {keys::enter + "12\r", "3\r" + keys::escape, keys::escape}) {
        choose("PFNR").type(std::to_string(job++) + keys::enter);
        choose("OVERSIZE").type(answers);
    }
    EXPECT_THAT(saved_list(), StartsWith("V4.20;\r\n#0,0,0,8,4;\r\n#0,0,0,3,7;\r\n#0,0,0,8,2;"));
}

// The first job relies on the default oversize of 8 and excess of 2, shown as 8..10. The second
// has layer masks, but its marks keep the tracks off its page.
const std::vector<plot_job> described_jobs = {
    {0b1101, 0b0011,
     option_bits(
         {border, drilled_pads, via_pads, bottom_pin1_pads, silkscreen_a, silkscreen_c, aliases, mirror, oversize})},
    {1, 1, option_bits({centre_marks, reference_marks})},
};

TEST_F(Jobs, EveryJobHasItsPage) {
    load_jobs(described_jobs);
    choose("SETTINGS");
    for (const char* text : {"Job: 0", "Mirrored", "[Oversize: 8..10 mils]", "Pads         : Drilled pads, Vias,",
                             "on TOP, BOTTOM", "Pin-1 pads   : on BOTTOM", "Tracks       : on TOP..Inner 2",
                             "Silkscreens  : A (top), C", "Texts        : Aliases"})
        expect_shown(text);
    machine.type(keys::page_down).then([&] {
        EXPECT_THAT(machine, AllOf(Shows("Drill centre marks [40%]"), Not(Shows("Tracks"))));
    });
    machine.type(keys::page_down);
    expect_shown("Job 2 is not used");
    // The first unused job is the last page: page down stays there, so one page up leads to job 1.
    machine.type(keys::page_down + keys::page_up);
    expect_shown("Job: 1");
    machine.type(keys::escape);
    finish();
}

TEST_F(Jobs, ThePagesArePrintedOrFiled) {
    setup("PAPERSAVE = 0");
    load_jobs(described_jobs);
    // A small p asks for a file and a capital P for the printer. The third answer names a
    // directory that does not exist, to provoke the error.
    choose("SETTINGS")
        .type("pjobs.txt\r"
              "Pprn:\r"
              "pnowhere/x\r");
    expect_shown("Cannot write the printout");
    machine.type(keys::escape);
    finish();
    const std::string filed = machine.read_file("JOBS.TXT");
    EXPECT_THAT(filed, StartsWith("\r\n          Nemet  V4.20     Date : Jan. 5, 1992     Time : 9:05\r\n"));
    // On paper, pads and tracks go by their place in the stack: the bottom, layer 2 of the design,
    // is 4, and tracks on layers 1, 3 and 4 become 1..3.
    for (const char* line : {"| Output file: .\\BOARD.p1\r\n", "|                  on 1, 4\r\n",
                             "|   Pin-1 pads   : on 2\r\n", "|   Tracks       : on 1..3\r\n"})
        EXPECT_THAT(filed, HasSubstr(line));
    EXPECT_EQ(machine.port("LPT1").sent, filed + "\f");
}

} // namespace
} // namespace quastell::nemet
