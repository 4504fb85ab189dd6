/*
 * Drives the plotting program through its menus on a scripted machine and judges it by the files
 * on the disk and the text it printed. Helpers such as load_jobs(), plot() and choose() queue
 * keys, machine.then() queues a check between them, and finish() plays the script, so what follows
 * finish() sees only the end state. A file that a later run overwrites has to be read inside
 * then(). Output files are named by device letter and job number, such as g0, l0 and p0.
 */
#include "postproc/nemet_fixture.h"
#include "support/plot_readers.h"

namespace quastell::nemet {
namespace {

using namespace test;
using enum JobOption;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Coordinates count 1200 to the inch. Each string in layers is one layer, and a job picks layers
// by bits: 1 for the first, 2 for the second. AFaultInTheSecondJobCostsOnlyItsFile cuts the plot
// file at the first "C 24", so that text must not occur before the second layer.
const Board small_board{.technology = "*TD 1,40 *T1 1,60,60,80,0,12,0,0,0,0 *TV 0 0 1",
                        .pads = "B 120 60 S 1 P 3 X 600 F 600",
                        .layers = {"C 60 U 100 100 D 2000 100 D 2000 1000", "C 24 U 100 200 D 900 200"}};

class Runs : public NemetTest {
protected:
    Runs() { design(small_board); }

    void expect_said(const std::string& text) { EXPECT_THAT(machine.output(), HasSubstr(text)); }
};

TEST_F(Runs, EachJobUpToTheFirstEmptyOneGetsAFile) {
    load_jobs({copper_job(1), copper_job(2), {.options = option_bits({border})}, {}, copper_job(1)});
    // Four devices give three letters, as both pen devices write p files. The empty fourth job
    // ends the list, so the copper job behind it adds no number 3.
    for (const char device : {photoplot, pen_artwork, pen_documentation, filled_print})
        plot(device);
    finish();
    EXPECT_THAT(made(), ElementsAre("g0", "g1", "g2", "l0", "l1", "l2", "p0", "p1", "p2"));
    EXPECT_THAT(machine.output(), Not(HasSubstr("***")));
}

TEST_F(Runs, AFullListEndsAfterItsLastJob) {
    load_jobs(std::vector(job_count, copper_job(2)));
    plot(photoplot);
    finish();
    EXPECT_EQ(made().size(), 50u);
    EXPECT_EQ(machine.read_file("board.g49"), machine.read_file("board.g0"));
}

TEST_F(Runs, ARunLeavesNothingBehindForTheNext) {
    load_jobs({copper_job(1, {border})});
    plot(pen_artwork);
    std::string first;
    machine.then([&] { first = machine.read_file("board.p0"); });
    plot(photoplot, {.rotated = true});
    choose("DXFCS");
    answer().type(keys::enter);
    plot(filled_print, {.rotated = true});
    // Puts the clock at 9:05, the time seen in the legend of APrintedPageEndsWithItsLegend, so
    // that time spent on the runs in between cannot account for a difference.
    machine.then([&] { machine.set_time({1992, 1, 5, 9, 5, 0}); });
    plot(pen_artwork);
    finish();
    EXPECT_EQ(machine.read_file("board.p0"), first);
}

TEST_F(Runs, TheOutputPathIsUsedUnlessItIsEmpty) {
    machine.write_file("pcbs/board.ipf", small_board.plot_file());
    machine.write_file("out/keep", "");
    // A bare /O carries an empty path, and that plot lands beside its plot file in pcbs. The keep
    // file is there so that the directory out exists.
    for (const char* option : {"/Oout", "/O"}) {
        load_jobs({copper_job(1)});
        plot(photoplot);
        finish({"pcbs/board", option});
    }
    EXPECT_EQ(machine.read_file("out/board.g0"), machine.read_file("pcbs/board.g0"));
}

TEST_F(Runs, APhotoplotIsOfferedAtTrueSizeAndLeavesTheScaleAlone) {
    machine.write_file("big.def", "SCALE = 250\nAPENC = 1\nAPEND = 10\nASPEED = 12\n");
    load_jobs({copper_job(1)});
    // The pen plot offers the 250 of the definition file and the photoplot offers 100; the second
    // pen plot shows that the 250 survived the photoplot.
    for (const auto& [device, scale] : {std::pair{pen_artwork, "250"}, {photoplot, "100"}, {pen_artwork, "250"}}) {
        machine.type(std::string(".p") + device + (device == photoplot ? "n" : "") + "\rn");
        machine.then([this, scale = scale] { EXPECT_THAT(machine, Shows(std::string("(10..500) : ") + scale)); });
        machine.type("\r\r");
    }
    machine.then([&] { EXPECT_THAT(machine.read_file("board.p0"), HasSubstr("VS12;")); });
    choose("SPEED").type("33\r");
    plot(pen_artwork);
    finish();
    EXPECT_THAT(machine.read_file("board.p0"), HasSubstr("VS33;"));
}

TEST_F(Runs, ARunThatLacksSomethingDoesNotStart) {
    setup("PLOTTER =");
    choose("GOART").type(keys::enter);
    choose("GOGERB").type(keys::enter);
    load_jobs({copper_job(1)});
    choose("GOGERB").type("y" + keys::escape);
    choose("GOGERB").type("yn" + keys::escape);
    machine.then([&] { machine.write_file("faulty.def", "PENS = 3\n"); });
    choose("GOGERB").type("n\r"
                          "n\r");
    finish();
    for (const char* text : {"No driver for this device", "Job 0 is empty", "Unknown keyword"})
        expect_said(text);
    EXPECT_THAT(made(), IsEmpty());
}

// Each fault lies in something only the second job needs: the first takes the tracks of layer 1
// alone, so g0 and l0 are complete before the fault is met. The run ends there, and the third job,
// though identical to the first, gets no file.
TEST_F(Runs, AFaultInTheSecondJobCostsOnlyItsFile) {
    const std::string whole = small_board.plot_file();
    const std::string until_layer_2 = whole.substr(0, whole.find("C 24"));
    const plot_job tracks_only{.track_layers = 1};
    const auto with_pads = [](std::string pads) { return Board{.pads = std::move(pads)}.plot_file(); };
    const struct {
        std::string plot_file;
        plot_job second_job;
        int error_boxes;
        std::string said;
    } cases[] = {
        {whole, copper_job(4), 0, "check the job's tracks: 3"},
        {until_layer_2 + "N -1\n", {.options = option_bits({silkscreen_c})}, 0, "again: R C"},
        {until_layer_2 + "U 1 2 D 3", copper_job(2), 1, "The plot file is incomplete"},
        {until_layer_2 + "M ", copper_job(2), 1, "(M)"},
        {with_pads("S 300"), copper_job(1), 1, "[0..256]: 300"},
        {with_pads("V 16"), copper_job(1), 1, "[0..16]: 16"},
    };
    for (const auto& [plot_file, second_job, error_boxes, said] : cases) {
        // Output piles up over the runs, so an earlier message could otherwise satisfy
        // expect_said() for this case.
        machine.clear_output();
        machine.write_file("board.ipf", plot_file);
        load_jobs({tracks_only, second_job, tracks_only});
        for (const char device : {photoplot, filled_print}) {
            start(device);
            acknowledge_failure(error_boxes);
        }
        finish();
        expect_said(said);
        EXPECT_THAT(made(), ElementsAre("g0", "l0")) << said;
    }
}

TEST_F(Runs, EveryFailedStepOfTheDiskFailsTheRunAndLeavesNoPartOfAFile) {
    using platform::DiskStep;
    for (const DiskStep step : {DiskStep::create, DiskStep::write, DiskStep::close}) {
        load_jobs({copper_job(1), copper_job(2)});
        for (const char device : {photoplot, filled_print}) {
            // Arms the fault in the script just before each plot. It lands in the second job, as
            // the first file is kept.
            machine.then([this, step] { machine.fail(step, 1); });
            start(device);
            acknowledge_failure();
        }
        finish();
        EXPECT_THAT(made(), ElementsAre("g0", "l0"));
    }
    load_jobs({copper_job(1)});
    machine.then([&] { machine.set_free_space(499); });
    start(photoplot);
    acknowledge_failure();
    machine.clear_output();
    finish();
    expect_said("***  The disk is full");
    // The g0 left by the loop is gone too, since the failing job writes under that name; l0 is not
    // part of this run.
    EXPECT_THAT(made(), ElementsAre("l0"));
}

TEST_F(Runs, ADeviceWithoutTheToolFailsTheRun) {
    setup("GERBER = gerber.drv");
    machine.write_file("red.def", "APENC = 4\nAPEND = 10\n");
    load_jobs({copper_job(1)});
    for (const char device : {photoplot, pen_artwork}) {
        start(device);
        acknowledge_failure(1);
    }
    finish();
    expect_said("No aperture to draw with");
    expect_said("needs a pen of this colour: 1");
    EXPECT_THAT(made(), IsEmpty());
}

TEST_F(Runs, ABoardThatWouldWrapRoundIsRefusedAndOneBeyondThePaperOnlyWarnedOf) {
    // The first size is refused although 10 percent would shrink 48001 to about 4800, so that
    // check goes by the unscaled board. The second fails by its scale, 16000 at 500 percent making
    // 80000, and the third needs no extra answer n because it is only warned of.
    const struct {
        std::string size, scale, said;
        bool plotted;
    } cases[] = {
        {"1200 48001", "10", "at any scale", false},
        {"16000 1200", "500", "Too large to plot at this scale", false},
        {"1200 40000", "100", "exceeds the area", true},
    };
    for (const auto& [size, scale, said, plotted] : cases) {
        design({.size = size});
        load_jobs({copper_job(1)});
        start(pen_artwork, {.scale = scale}).type(plotted ? "\r\r" : "\r\rn");
        finish();
        expect_said(said);
        EXPECT_EQ(machine.has_file("board.p0"), plotted);
    }
}

TEST_F(Runs, EscStopsARunOnlyWhenConfirmedAndNeverLeavesAHollowTrack) {
    load_jobs({copper_job(1)});
    plot(pen_artwork);
    finish();
    const std::string undisturbed = machine.read_file("board.p0");

    // Polls of the keyboard are counted from the answer to the last question.
    const auto interrupt = [&](int polls) {
        machine.type(".pa\rn").then([this, polls] { machine.press(keys::enter), machine.press(keys::escape, polls); });
        machine.then([&] { EXPECT_THAT(machine, Shows("Stop the run?")); });
    };
    load_jobs({copper_job(1)});
    // Twelve successive polls are tried so that Escape strikes at different points of the drawing.
    // After the answer n the file must equal the undisturbed one, which a stroke lost or repeated
    // at the pause would prevent.
    for (int polls = 20; polls < 32; ++polls) {
        interrupt(polls);
        machine.type("n\r").then([&] { EXPECT_EQ(machine.read_file("board.p0"), undisturbed); });
    }
    interrupt(20);
    machine.type("y");
    acknowledge_failure();
    finish();
    expect_said("Run stopped");
    EXPECT_THAT(made(), IsEmpty());
}

TEST_F(Runs, ATrackWithoutAStartEndsTheProgramAndLeavesNoFile) {
    design({.layers = {"C 12 D 5 5"}});
    load_jobs({copper_job(1)});
    start(photoplot);
    EXPECT_EQ(run(), 1);
    expect_said("Chain link without init_chain");
    expect_said("System error");
    EXPECT_THAT(made(), IsEmpty());
}

TEST_F(Runs, APrintedPageEndsWithItsLegend) {
    setup("PAPERSAVE = 0");
    // The reference point 120, 60 is 0.100, 0.050 inch. Mirroring turns the first number into
    // 2.000 - 0.100 = 1.900, and the scale of 50 percent alters neither. After COORDS the same
    // point reads 2.540, 1.270 in millimetres.
    load_jobs({copper_job(1, {mirror, oversize}), copper_job(2, {centre_marks, negative_planes})});
    plot(filled_print, {.scale = "50"});
    choose("COORDS");
    choose("PRTPORT").type(keys::down + keys::down + keys::enter);
    plot(filled_print);
    finish();
    EXPECT_THAT(machine.read_file("board.l0"),
                HasSubstr("\r\nBOARD.L0  (Jan. 5, 1992) (09:05) (Test board)  SCALE: 50%  REFLECTED\r\n"
                          "Drill Ref Pnt: 1.900, 0.050 (inch)  OVERSIZED\r\n\f"));
    EXPECT_THAT(machine.port("LPT2").sent,
                HasSubstr("Drill Ref Pnt: 2.540, 1.270 (mm)  Drl cntr pnts  NEGATIVE (plane) LAYER\r\n\f"));
    expect_said("this layer is no power plane: 2");
}

TEST_F(Runs, APageOfTargetsIsFollowedByTheWholeTableOfDrills) {
    design({.size = "1200 100",
            .technology = "*TD 1,24 *TD 2,36 *TD 3,48",
            .pads = "P 3 X 100 S 1 F 50 X 400 S 2 F 50 X 700 S 3 F 50",
            .outline = ""});
    machine.type(".tf");
    answer().type(keys::enter);
    finish();
    ASSERT_THAT(made(), ElementsAre("l50"));
    EXPECT_THAT(machine.read_file("board.l50"), HasSubstr("Drl targets (layer TOP - BOTTOM)\r\n\n"));
    // The narrow page has room for two rows, whose targets end 720 units from its edge, so there are two columns.
    const Area ink = render_escp2(machine.read_file("board.l50")).ink_bounds();
    // The bounds are in inches, so the factor 1200 gives board units. The height below must exceed
    // 2775 + 2790 = 5565 units, over 4.6 inches.
    EXPECT_NEAR(ink.high.x * 1200, 720, 10);
    EXPECT_GT(ink.height() * 1200, (900 + 1200 + 675) + (900 + 1890));
}

TEST_F(Runs, TheOffsetMovesThePlot) {
    load_jobs({{.track_layers = 2}});
    choose("OFFSET").type("1200\r2400\r");
    plot(photoplot);
    finish();
    // The track of layer 2 ends at 900, 200. The offset makes that 2100, 2600, which divided by
    // 1200 is 1.75 and 2.166667 inches, written with six decimals.
    EXPECT_THAT(machine.read_file("board.g0"), HasSubstr("X1750000Y2166667D01"));
}

} // namespace
} // namespace quastell::nemet
