/*
 * Drives the plotter through a recording driver and checks the exact sequence of operations it
 * receives. A test loads a driver with chosen figures, sets device fields directly, plots
 * something and compares the log. Pen state, position and selected tool carry over from one plot
 * call to the next, so the order of calls inside a test matters and later expectations depend on
 * earlier ones. Emptying the log with take_calls leaves that state as it is.
 */
#include "foundation/support/files/output_file.h"
#include "plotout/plot_bench.h"

#include <gmock/gmock.h>

namespace quastell::plotout {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Plotting : public testing::Test, public PlotBench {
protected:
    // A mirrored x becomes the board width less x, so twice the axis puts the axis in the middle:
    // about 500, x = 100 lands on 900.
    void mirror_about(int x) {
        plot.device.mirror = true;
        plot.device.board_w = 2 * x;
    }
};

// The point (100, 200) arrives as 100 - 900 = -800 and 200 + 70000 = 70200. The driver asks for a
// second start, hence two lines of it, and speed 0 is not sent at all.
TEST_F(Plotting, TheDriversBytesReachThePlotFileWithOriginAndOffsetAdded) {
    ASSERT_TRUE(load_plotter("origin = -900\nstarts = 2"));
    std::optional<OutputFile> file = OutputFile::create("out.plt", FileMode::binary);
    plot.device.output = &*file;
    plot.device.offset_y = 70000;
    ASSERT_TRUE(plot.driver.drv_start());
    plot.driver.drv_speed(0);
    plot.driver.drv_speed(20);
    plot.plot_move({100, 200});
    plot.plot_draw({1000, 200});
    plot.plot_reset();
    plot.driver.drv_stop();
    ASSERT_TRUE(file->close());
    EXPECT_EQ(machine.read_file("out.plt"), "start\nstart\nspeed 20\nto -800,70200\ndown\nto 100,70200\nstop\n");
    EXPECT_EQ(plot.device.point_count, 2);
}

// Versions 4.2 and 5.0 are refused without a report. A 4.0 driver gets one start although it asks
// for three, and no layer call; a 3.9 driver does get the layer.
TEST_F(Plotting, ADriversVersionDecidesWhatItIsSent) {
    EXPECT_FALSE(load_plotter("minor = 2"));
    EXPECT_FALSE(load_plotter("major = 5\nminor = 0"));
    EXPECT_THAT(console.reports, IsEmpty());

    ASSERT_TRUE(load_plotter("minor = 0\nstarts = 3"));
    plot.driver.drv_start();
    plot.plot_layer("TRACE_1");
    EXPECT_THAT(take_calls(), ElementsAre("start"));

    ASSERT_TRUE(load_plotter("major = 3\nminor = 9"));
    plot.plot_layer("ABCDEFGHIJKLMNOPQRSTUVWXY");
    // The name is cut to 19 characters, and the length of 20 counts one more than those.
    EXPECT_THAT(take_calls(), ElementsAre("layer 20 ABCDEFGHIJKLMNOPQRS"));
    EXPECT_EQ(plot.get_layer_name(), "ABCDEFGHIJKLMNOPQRS");
}

TEST_F(Plotting, WhatADriverAnswersIsChecked) {
    EXPECT_FALSE(plot.driver.drv_load("missing.drv"));
    for (const char* figures : {"resolution = 0", "tools = -1", "origin = 2147483647"})
        EXPECT_FALSE(load_plotter(figures)) << figures;
    // One report for the missing file and one for each of the three bad figures.
    EXPECT_EQ(console.reports, Log(4, "not loaded"));
    // With no driver loaded, drawing and starting must do nothing, not even reach a driver that
    // was refused.
    plot.plot_draw({1, 1});
    EXPECT_FALSE(plot.driver.drv_start());
    EXPECT_THAT(calls, IsEmpty());

    // A driver that keeps asking for another start must not hold the plot for ever; the start
    // gives up and fails.
    ASSERT_TRUE(load_plotter("starts = 1000000"));
    EXPECT_FALSE(plot.driver.drv_start());

    ASSERT_TRUE(load_plotter("count = 513"));
    plot.plot_move({1, 1});
    EXPECT_TRUE(plot.device.device_error);
}

// The step to 10,10 goes nowhere but is sent, being the first of its stroke. The step to 11,11 is
// dropped, and 12,12 goes out because it is two away from the last point sent.
TEST_F(Plotting, CompressionDropsStepsOfOneDotButNeverTheFirstPointOfAStroke) {
    ASSERT_TRUE(load_plotter());
    plot.device.compress_on = true;
    plot.plot_move({10, 10});
    for (const int step : {10, 11, 12})
        plot.plot_draw({step, step});
    plot.plot_move({12, 12});
    EXPECT_THAT(calls, ElementsAre("to 10,10", "down", "to 10,10", "to 12,12", "up", "to 12,12"));
    EXPECT_EQ(plot.device.skipped_count, 1);
}

TEST_F(Plotting, AMoveIsLeftOutOnlyWhenThePenRestsThere) {
    ASSERT_TRUE(load_plotter());
    plot.plot_move({0, 0});
    plot.plot_draw({50, 50});
    // Of these five moves only the second is missing from the log. The repeated move to 70,70 is
    // sent both times.
    for (const Point to : {Point{50, 50}, {50, 50}, {70, 70}, {70, 70}, {50, 50}})
        plot.plot_move(to);
    EXPECT_THAT(take_calls(),
                ElementsAre("to 0,0", "down", "to 50,50", "up", "to 50,50", "to 70,70", "to 70,70", "to 50,50"));
    plot.device.photoplot = true;
    plot.plot_move({50, 50});
    EXPECT_THAT(take_calls(), ElementsAre("to 50,50"));
}

TEST_F(Plotting, WhatFallsOffTheSheetStaysOnItsEdge) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    plot.plot_move({-5, 70000});
    EXPECT_THAT(take_calls(), ElementsAre("to 0,65535"));

    plot.plot_move({100, 40});
    // The circle reaches down to y = 10 - 30 = -20, so it has to be drawn in chords, with no
    // negative coordinate among them.
    plot.plot_circle({100, 10}, 30);
    EXPECT_THAT(calls, Contains("to 100,40").Times(2));
    EXPECT_THAT(take_calls(), Each(Not(testing::AnyOf(HasSubstr("arc"), HasSubstr("-")))));

    // Only the arc has to be on the sheet, not its circle.
    plot.plot_arc({{130, 10}, {100, 10}, {100, 40}, 30, quarter_turn});
    EXPECT_THAT(take_calls(), ElementsAre("arc 100,10,100,40,90"));
}

TEST_F(Plotting, AMirroredJobTurnsArcsRound) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    mirror_about(500);
    const PlotArc arc = {{10, 0}, {0, 0}, {0, 10}, 10, quarter_turn + Angle{10}};
    // Turned by a quarter and shifted, the arc has its centre at (100, 100) and its end at (90,
    // 100). Mirroring makes these 900 and 910 and reverses the sign of the sweep.
    plot.plot_arc_rel({100, 100}, arc, quarter_turn);
    EXPECT_THAT(take_calls(), ElementsAre("down", "arc 900,100,910,100,-91"));

    plot.device.has_arcs = false;
    // Without arcs the half circle becomes two chords, by way of its top (100, 102), which is
    // mirrored to (900, 102).
    plot.plot_arc({{102, 100}, {100, 100}, {98, 100}, 2, half_turn});
    EXPECT_THAT(take_calls(), ElementsAre("to 900,102", "to 902,100"));
}

TEST_F(Plotting, ADxfDriverGetsPadsByNameOrSize) {
    ASSERT_TRUE(load_plotter("capabilities = 4"));
    // Each kind of code has its own name prefix. The -1 that ends each line is the angle, not part
    // of the name.
    for (const int code : {-2, 12, dxf_bottom_pads + 7, dxf_inner_pads})
        plot.driver.drv_flash(code, Angle{-100});
    plot.plot_pad(60, {5, 6}, 1);
    EXPECT_THAT(calls, ElementsAre("flash TRACE_3-1", "flash PADT_12-1", "flash PADB_7-1", "flash PADM_0-1", "up",
                                   "to 5,6", "dot 60"));
}

TEST_F(Plotting, ADxfDriverIsToldEveryWidthThatSharesAPen) {
    ASSERT_TRUE(load_plotter("capabilities = 4"));
    // The hooks give pen 1 for 12 and for 18, as width / 10 is 1 for both. A new width is still
    // announced, but a repeated one is not.
    for (const int width : {12, 18, 18})
        plot.plot_pen(1, width);
    EXPECT_THAT(calls, ElementsAre("tool 1,12", "tool 1,18"));
}

TEST_F(Plotting, APenFillsARoundPadInRingsOrOutlinesIt) {
    ASSERT_TRUE(load_plotter("capabilities = 1\ntools = 1"));
    plot.tools.pens[0] = {.colour = 3, .width = 20};
    // The pen's centre line runs at (60 - 20) / 2 = 20 from the middle, so that the outer edge of
    // the stroke is the edge of the pad.
    plot.plot_pad(60, {100, 100}, 3);
    EXPECT_THAT(take_calls(), ElementsAre("tool 1,20", "to 100,120", "down", "arc 100,100,100,120,360"));

    plot.device.artwork = true;
    // Filling draws the ring of radius 20, then the one of 10, and ends at the centre.
    plot.plot_pad(60, {100, 100}, last_colour);
    EXPECT_THAT(take_calls(), ElementsAre("up", "to 100,110", "down", "to 100,120", "arc 100,100,100,120,360",
                                          "to 100,110", "arc 100,100,100,110,360", "to 100,100"));

    plot.device.overlap = 100;
    plot.plot_pad(60, {100, 100}, 3);
    EXPECT_EQ(take_calls().back(), "to 100,100");
}

TEST_F(Plotting, ALineTooThinForTheDeviceGetsNoPen) {
    ASSERT_TRUE(load_plotter("resolution = 100"));
    // The hooks choose pen 30 / 10 = 3. The width of 5 yields 0, and the driver is told nothing
    // about it.
    EXPECT_EQ(plot.plot_pen(1, 30), 30);
    EXPECT_EQ(plot.plot_pen(1, 5), 0);
    EXPECT_EQ(plot.pen_width(), 0);
    EXPECT_THAT(calls, ElementsAre("tool 3,30"));
}

// No font is loaded, so a character is a box: the advance wide, from 0.2 below the baseline to 1.1 above it.

TEST_F(Plotting, AStrokeTextIsDrawnAsChainsEveryTime) {
    ASSERT_TRUE(load_plotter());
    const TextFormat format = {.advance = 80, .height = 100, .stroke = 10};
    plot.plot_text({500, 500}, format, "");
    EXPECT_THAT(calls, IsEmpty());
    // The box spans x from 500 to 580 and y from 500 - 20 = 480 to 500 + 110 = 610, and its chain
    // returns to the first corner.
    plot.plot_text({500, 500}, format, "A");
    EXPECT_THAT(take_calls(),
                ElementsAre("tool 1,10", "to 500,480", "down", "to 580,480", "to 580,610", "to 500,610", "to 500,480"));

    // This one starts just where the last chain ended.
    plot.plot_text({500, 500}, format, "A");
    EXPECT_THAT(take_calls(), Contains("to 580,610"));
}

TEST_F(Plotting, ALabelIsMirroredWithItsJobAndGrowsWithItsOversize) {
    ASSERT_TRUE(load_plotter());
    mirror_about(1000);
    // With a board width of 2000 the corners at x = 500 and 580 come out at 1500 and 1420.
    plot.plot_label({500, 500}, {.advance = 80, .height = 100, .stroke = 10}, "A");
    EXPECT_THAT(take_calls(), IsSupersetOf({"to 1500,480", "to 1420,610"}));
    EXPECT_TRUE(plot.device.mirror);

    plot.device.job_oversize = 5;
    // The oversize takes the stroke from 10 to 22 and the height from 76 to 100, whose top is 500
    // + 110 = 610. The x of 580 shows that this call, unlike a label, does not mirror its
    // position.
    plot.plot_text({500, 500}, {.advance = 80, .height = 76, .stroke = 10, .oversize = true}, "A");
    EXPECT_THAT(take_calls(), IsSupersetOf({"tool 2,22", "to 580,610"}));
}

TEST_F(Plotting, ADriverWritesTheCharactersAndThePenTheOverlines) {
    ASSERT_TRUE(load_plotter("capabilities = 2\nresolution = 2400"));
    mirror_about(1000);
    // A caret switches the overline on or off and is not written. Characters come out 80 wide at
    // this resolution, so the line over BC runs from 1500 - 80 = 1420 to 1500 - 240 = 1260. The
    // negative width asks for mirror writing.
    plot.plot_label({500, 500}, {.advance = 40, .height = 70, .stroke = 10}, "A^BC^D");
    EXPECT_THAT(take_calls(),
                ElementsAre("tool 1,10", "to 1500,500", "text ABCD -80x140 0", "to 1420,695", "down", "to 1260,695"));
    // Mirror writing that runs upwards has its overline on the right.
    plot.plot_text({500, 500}, {.advance = -40, .height = 70, .stroke = 10, .angle = quarter_turn}, "^A");
    EXPECT_THAT(take_calls(), IsSupersetOf({"text A -80x140 90", "to 695,500", "to 695,580"}));
    // A doubled caret stands for the character itself.
    plot.plot_text({0, 0}, {.advance = 40, .height = 70, .angle = Angle{-100}}, "a^^b");
    EXPECT_THAT(take_calls(), Contains("text a^b 80x140 -2"));
}

} // namespace
} // namespace quastell::plotout
