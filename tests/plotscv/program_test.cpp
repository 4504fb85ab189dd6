// The command line, batch runs, the menu, and all that can go wrong on the way.
#include "plotscv/plotscv_fixture.h"
#include "support/process.h"

namespace quastell::test {
namespace {

using platform::DiskStep;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class Plotscv : public PlotscvTest {
protected:
    // Queues the keys that lead to a command of the menu and returns the machine, so that typing
    // and checks can be chained on. Nothing happens until the program runs.
    platform::ScriptedMachine& choose(std::string_view command) {
        return machine.type(keys_to("plotscv.mnu", command));
    }

    // Ends the script with QUIT and its confirmation and then runs it, so everything a test wants
    // to do in the menu has to be queued before. Keys left over mean that the program stopped
    // early or asked less than expected.
    void finish(const std::string& command_line = "sheet") {
        choose("QUIT").type("y");
        EXPECT_EQ(run(command_line), 0) << machine.output();
        EXPECT_TRUE(machine.script_finished()) << machine.output();
    }

    // Picks out the plots by the extensions of the three kinds of device. The match is exact in
    // case, so a file named odd.PLT does not count.
    std::vector<std::string> outputs() const {
        std::vector<std::string> names = machine.files();
        std::erase_if(names, [](const std::string& name) {
            return !name.ends_with(".plt") && !name.ends_with(".ger") && !name.ends_with(".prn");
        });
        return names;
    }

    // Takes the result of a run that has just ended. Since run() clears the output first, the
    // words cannot come from an earlier case, but a plot left by one would fail the last check.
    void expect_failure(int exit_code, const std::string& words) {
        EXPECT_EQ(exit_code, 1) << words;
        EXPECT_THAT(machine.output(), HasSubstr(words));
        EXPECT_THAT(outputs(), IsEmpty()) << words;
    }
};

const std::string all_devices[] = {"/TP hpgl", "/TG gerberx", "/TD pcl"};

TEST_F(Plotscv, AFaultyCommandLineIsRefused) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "plotscv sheet [sheet...]"},
        {"/TP", "/DSVPLOT.DEF /Cn /Z100"},
        {"sheet /X", "Unknown option  /X."},
        {"sheet /TX", "Unknown option /TX."},
        {"sheet /TPG", "it cannot be /TPG."},
        {"sheet /T", "it cannot be /T."},
        {"sheet /C", "need a value"},
        {"sheet /TP pcl", "its name 'pcl'"},
        {"sheet /TD none", "its name 'none'"},
        {"sheet /Anone", "aperture file none."},
        {"sheet /Dnone", "plot definition none."},
        {"sheet /B19200", "baud, not: 19200"},
    };
    // Goes through run() and not batch(), because batch() would add the sheet and the options
    // whose absence is being tested.
    for (const auto& [command_line, words] : cases)
        expect_failure(run(command_line), words);
}

TEST_F(Plotscv, ABatchWithFaultySettingsFails) {
    machine.write_file("bad.def", "ALCOLORS = 1\n");
    machine.write_file("nopen.def", "PENCOLORS = 2\n");
    // 65636 is 65536 + 100, so the scale would look like a valid 100 if it were cut to 16 bits.
    // The /D options here come after the fixture's own and win over it.
    const std::pair<std::string, std::string> cases[] = {
        {"/TP", "No driver for this device"},
        {"/TP hpgl /Dbad.def", "ALCOL"},
        {"/TP hpgl /Dnopen.def", "needs a pen of this colour: 1"},
        {"/TG gerber", "File not found"},
        {"/TD pcl /Z5", "from 10 to 500"},
        {"/TP hpgl /Z65636", "from 10 to 500"},
        {"/TP hpgl /Onowhere", "Cannot write this file"},
        {"/TD pcl /Onowhere", "Cannot write this file"},
    };
    // The fixture's sheet is drawn in colour 1, which is why a definition with a pen for colour 2
    // alone is not enough.
    for (const auto& [options, words] : cases)
        expect_failure(batch(options), words);
}

TEST_F(Plotscv, ABadPlotFileFailsOnEveryDevice) {
    const std::string line = "N 0 U 0 0 D 9 9";
    // The limit is 48 inches, or 48000 units. 48001 is too large by itself, while 13000 becomes
    // 65000 at 500 percent. 66000 and 70000 are above 65535 and would turn into small valid
    // numbers if they were cut to 16 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"= Pelorin\n1\nSCV\n9 9\n", "not the plot file of a Scavo sheet"},
        {"= scavo\n2\nSCV\n9 9\n", "(V 2)"},
        {plot_file(line, "0 9"), "incomplete"},
        {plot_file(line, "48001 9"), "at any scale"},
        {plot_file(line, "9 66000"), "at any scale"},
        {plot_file(line, "13000 9"), "at this scale"},
        {plot_file("N 0 D 9 9"), "has no start"},
        {plot_file("N 0 U 0 0 D 70000 9"), "48 inches"},
    };
    for (const auto& [bytes, words] : cases) {
        machine.write_file("sch/sheet.IPF", bytes);
        for (const std::string& device : all_devices)
            expect_failure(batch(device + " /Z500"), words);
    }
}

TEST_F(Plotscv, APlotFileFailsWhereverItIsCut) {
    const std::string whole = plot_file("N 0 U 0 0 D 9 9 M 1 1 0 A\r\nN 2 F 5 5");
    // The longest cut ends just after the minus sign of the closing N -1, so even a file that
    // lacks this one digit has to be refused.
    const std::size_t longest = whole.find("-1") + 1;
    for (std::size_t size = 0; size <= longest; ++size)
        machine.write_file("sch/cut" + std::to_string(size) + ".IPF", whole.substr(0, size));
    // One run takes all the cut files. The words prove that the longest was refused, and the lack
    // of plots shows the same for the shorter ones.
    expect_failure(batch("/TP hpgl", "cut*"), "Not plotted: sch\\cut" + std::to_string(longest) + ".IPF");

    // A 0x1a right after the size is a proper end, though there is no N -1 record.
    machine.write_file("sch/sheet.IPF", "= Scavo\r\n1\r\nSCV\r\n9 9\r\n\x1a");
    EXPECT_EQ(batch("/TP hpgl"), 0) << "a sheet with nothing on it";
}

TEST_F(Plotscv, ABatchGoesOnBehindABadFileAndListsIt) {
    machine.write_file("sch/a.IPF", "junk");
    machine.write_file("sch/b.IPF", "= Scavo\n1\nSCV\n9 9\nN 0 U 1");
    machine.write_file("sch/sub/c.plo", plot_file(""));
    // Mixes a name with its own extension in a subdirectory, a pattern and a missing file. The
    // exit code is 1 although two sheets are plotted.
    EXPECT_EQ(batch("/TP hpgl", "sub/c.plo * gone"), 1);
    // The plot of sub/c.plo goes into sch itself, not into sch/sub.
    EXPECT_THAT(outputs(), ElementsAre("sch/c.plt", "sch/sheet.plt"));
    EXPECT_THAT(machine.output(), AllOf(HasSubstr("run scvipf: sch\\GONE.IPF"), HasSubstr("Not plotted: sch\\a.IPF"),
                                        HasSubstr("Not plotted: sch\\b.IPF")));
}

TEST_F(Plotscv, TheOutputNeverReplacesThePlotFile) {
    // The plot would be odd.plt, which is the same name when case is ignored.
    machine.write_file("sch/odd.PLT", plot_file(""));
    EXPECT_EQ(batch("/TP hpgl", "odd.plt"), 1);
    EXPECT_THAT(machine.output(), HasSubstr("would replace this plot file"));
    EXPECT_EQ(machine.read_file("sch/odd.PLT"), plot_file(""));
}

TEST_F(Plotscv, ABatchPassesOverABadDriverThatItDoesNotUse) {
    setup("PLOTTER = hpgl.drv\nPRINTER = gone.drv");
    // A bare /TP takes the driver from the PLOTTER setting, so the missing PRINTER driver must not
    // matter.
    EXPECT_EQ(batch("/TP /R"), 0);
    EXPECT_THAT(outputs(), ElementsAre("sch/sheet.plt"));
}

TEST_F(Plotscv, AFullDiskLeavesNoFile) {
    for (const std::string& device : all_devices) {
        // A close can fail after good writes, because data may still be waiting then. In both
        // cases the part already written has to be removed, as expect_failure looks for leftovers.
        for (const DiskStep step : {DiskStep::write, DiskStep::close}) {
            machine.fail(step);
            expect_failure(batch(device), "The disk is full");
        }
        machine.set_free_space(499);
        expect_failure(batch(device), "The disk is full");
        // Gives the room back, or the next device would fail for this reason and not for its
        // failing step.
        machine.set_free_space(INT32_MAX);
    }
}

TEST_F(Plotscv, EscEndsTheWholeBatch) {
    std::string lines = "N 0";
    // Makes the sheet long enough for the key to arrive while it is still being plotted.
    for (int i = 0; i < 500; ++i)
        lines += " U 0 0 D 9 9";
    sheet(lines);
    machine.write_file("sch/zeta.IPF", plot_file(""));
    for (const std::string& device : all_devices) {
        machine.press(keys::escape, 100);
        machine.type("y");
        // No plot may be left, neither the broken one of sheet nor one of zeta, which would follow
        // it.
        expect_failure(batch(device, "*"), "Run stopped");
    }
}

TEST_F(Plotscv, APageGoesToThePortAndEndsAsTheSetupFileSays) {
    const std::string page = plot("/TD escp2", ".prn");
    EXPECT_THAT(page, EndsWith("\r\n\r\n\n"));

    setup("PRTPORT = 2\nPAPERSAVE = 0");
    EXPECT_EQ(batch("/TD escp2"), 0);
    // Without PAPERSAVE the page ends in a form feed in place of the last line feed, and the rest
    // is the same byte for byte.
    EXPECT_EQ(machine.port("LPT2").sent, page.substr(0, page.size() - 1) + '\f');

    // The port already holds one page of this size, so there is room for 100 bytes more and the
    // second page has to fail.
    machine.port("LPT2").capacity = page.size() + 100;
    EXPECT_EQ(batch("/TD escp2"), 1);
}

TEST_F(Plotscv, TheExecutableNeedsNoTerminal) {
    // Runs the real program as a process of its own, without the scripted machine.
    const Outcome outcome =
        run_command({{program_path("plotscv"), "sheet", "/TP", "hpgl", "/DSVPLOT.DEF", "/Cn", "/Z100"}});
    EXPECT_EQ(outcome.exit_code, 0) << outcome.output << outcome.errors;
    // The sheet's 1000 by 500 units are 1016 by 508 dots, and the margin of 10 makes them
    // 1026,518.
    EXPECT_THAT(machine.read_file("sch/sheet.plt"), HasSubstr("PU10,10;PD1026,518;"));
}

TEST_F(Plotscv, TheMenuOffersEveryAction) {
    EXPECT_THAT(commands_of("plotscv.mnu"),
                ElementsAre("APERDEL", "APEREDIT", "APERINS", "APERREAD", "APERSAVE", "APERTO", "COMPRESS", "FILENAME",
                            "GO_GERBER", "GO_PEN", "GO_PRINT", "OFFSET", "OUTPUT", "PRTPORT", "QUIT", "SELGERB",
                            "SELPEN", "SELPRNT", "SPEED", "VIEW"));
    // The check runs when the script gets to it, while the main screen is still up.
    machine.then([&] {
        EXPECT_THAT(machine, AllOf(Shows("PLOTSCV V1.10"), Shows("prints of schematics"), Shows("sch\\SHEET.IPF")));
    });
    finish("other sheet");
}

TEST_F(Plotscv, TheMenuAsksWhatTheCommandLineLeavesOpen) {
    setup("PLOTTER = hpgl.drv\nGERBER = gerberx.drv");
    machine.write_file("pens.def", "SCALE = 50\nSPEED = 12\nPENCOLORS = 1\nPENDIAMETERS = 6\n");
    const auto pen_plot_has = [&](std::string words) {
        // The words are captured by value because the check runs later, when the argument is gone.
        return [=, this] { EXPECT_THAT(machine.read_file("sch/SHEET.plt"), HasSubstr(words)); };
    };
    // The scale of 50 and the speed of 12 come from pens.def: 1016 / 2 + 10 = 518 and 508 / 2 + 10
    // = 264.
    choose("GO_PEN").type("\rn\r\r").then(pen_plot_has("VS12;\r\nPU;SP1;\r\nPU10,10;PD518,264;"));

    // A film is offered at true size. The definition in use is not read again.
    machine.then([&] { machine.write_file("pens.def", "faulty = 1\n"); });
    choose("GO_GERBER").type("yn\r").then([&] { EXPECT_THAT(machine.output(), HasSubstr("scale 100 %")); });
    machine.type(keys::enter);
    choose("SPEED").type("7\r");
    choose("OFFSET").type("100\r200\r");
    // Now the sheet is turned, still at 50 percent and shifted by 100,200. Its start goes to 508 -
    // 0 + 10 + 100 = 618 and 0 + 10 + 200 = 210, its end to 508 - 254 + 110 = 364 and 508 + 210 =
    // 718.
    choose("GO_PEN").type("yy\r\r").then(pen_plot_has("VS7;\r\nPU;SP1;\r\nPU618,210;PD364,718;"));
    finish();
}

TEST_F(Plotscv, TheListOfShippedDefinitionsStartsAtItsOwn) {
    setup("PLOTTER = hpgl.drv");
    // Takes away the fixture's definition, so that the shipped ones are offered.
    std::remove("pens.def");
    choose("GO_PEN").then([&] { EXPECT_EQ(selected_item(machine), "SVPLOT.DEF"); }).type(keys::escape);
    finish();
}

TEST_F(Plotscv, AFailedPrintOffersToQuit) {
    setup("PRINTER = pcl.drv");
    choose("GO_PRINT").then([&] { EXPECT_THAT(machine, Shows("The run is not complete")); });
    // Enter puts the message away, and n declines to leave, so the menu must still work for the
    // QUIT that finish() adds.
    machine.type(keys::enter).then([&] { EXPECT_THAT(machine, Shows("Leave the program?")); }).type("n");
    // The options answer the questions about turning and scale beforehand, so the print goes
    // straight on to the directory that does not exist.
    finish("sheet /Cn /Z100 /Onowhere");
}

TEST_F(Plotscv, AnotherFileIsOfferedForOneThatDoesNotOpen) {
    setup("PRINTER = pcl.drv");
    machine.write_file("sch/zz.IPF", "junk");
    // Answers the message about the missing sheet and takes the first file of the list, which is
    // sheet.
    machine.type("\r\r");
    choose("GO_PRINT").type(keys::enter);

    // After a bad choice no file is open.
    choose("FILENAME").type(keys::enter + keys::down + keys::enter + keys::escape + keys::escape);
    choose("GO_PRINT").then([&] { EXPECT_THAT(machine, Shows("No design is open")); }).type(keys::enter);
    finish("gone /Cn /Z100");
    // The second GO_PRINT has made nothing, neither from zz nor from the sheet that was open
    // before.
    EXPECT_THAT(outputs(), ElementsAre("sch/sheet.prn"));
}

} // namespace
} // namespace quastell::test
