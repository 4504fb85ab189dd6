/*
 * Drives the choice of apertures and pens on a plotter bench and checks it by the strings that the
 * device calls leave behind. A wheel is written as a file, parsed into the plotter's table, scaled
 * to the device and reset, so where a wheel is wanted mount_wheel has to come before plot_pad,
 * plot_pen or flash_pad. take_calls hands over the calls made since it was last asked, while calls
 * still holds whatever has not been taken. Faults show in console.reports and in device_error.
 */
#include "foundation/app/scanner.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/format.h"
#include "plotout/plot_bench.h"

#include <gmock/gmock.h>

namespace quastell::plotout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Tools : public testing::Test, public PlotBench {
protected:
    // Binary mode lets carriage returns and the closing 0x1a reach the parser as they stand. A
    // read replaces the table of the read before, even when it ends in a fault.
    ApertureFault read_table(const std::string& text) {
        machine.write_file("wheel.apr", text);
        return plot.tools.apertures.read(*scan_open_mode("wheel.apr", FileMode::binary));
    }

    std::string table_text() const {
        std::string text;
        // The use is printed as its own character, so the values of the enumeration have to be the
        // letters F, D and G.
        for (const aperture& entry : plot.tools.apertures.entries())
            append_data(text, "%d:%d%c ", entry.d_code, entry.mils, static_cast<char>(entry.use));
        return text;
    }

    /// A photoplotter whose dots are mils.
    void mount_wheel(const std::string& apertures) {
        // A failed ASSERT leaves this helper but not the test that called it, and it compiles here
        // because the return type is void.
        ASSERT_TRUE(load_plotter("resolution = 1000\ntools = 24\ncapabilities = 1"));
        plot.device.photoplot = plot.device.artwork = true;
        ASSERT_EQ(read_table(apertures), ApertureFault::none);
        // Scaling works on the entries just read, so it has to follow read_table. At 1000 dots to
        // the inch the sizes stay equal to the mils in the file.
        plot.tools.apertures.aper_scale(plot.device);
        plot.tools.aper_reset();
    }
};

TEST_F(Tools, AnApertureFileIsReadUpToItsFirstFault) {
    const struct {
        const char* file;
        // Holds the entries before the fault, since those stay in the table: with a bad second
        // line, 10:50F remains and 14 is not reached. 65546 and 65586 are 65536 more than 10 and
        // 50, so they would pass if a number were cut to 16 bits.
        const char* table;
        ApertureFault fault = ApertureFault::none;
    } cases[] = {
        {"10 50 F\r\n11 20 draw for tracks\r\n\r\n0\r\n12 100\r\n\x1a", "10:50F 11:20D 12:100G "},
        {"  10\t50 \n11   20", "10:50G 11:20G "},
        {"10 50 F\n13\n14 5\n", "10:50F ", ApertureFault::bad_line},
        {"10 50 F\n11 20 X\n14 5\n", "10:50F ", ApertureFault::bad_use},
        {"9 50\n", "", ApertureFault::bad_line},
        {"100 50\n", "", ApertureFault::bad_line},
        {"65546 50\n", "", ApertureFault::bad_line},
        {"D10 50\n", "", ApertureFault::bad_line},
        {"10 FLASH\n", "", ApertureFault::bad_line},
        {"10 -5\n", "", ApertureFault::bad_line},
        {"10 65586\n", "", ApertureFault::bad_line},
    };
    for (const auto& [file, table, fault] : cases) {
        EXPECT_EQ(read_table(file), fault) << file;
        EXPECT_EQ(table_text(), table) << file;
    }
}

TEST_F(Tools, TheApertureThatSuitsBestIsSelected) {
    constexpr auto flash = ApertureUse::flash;
    constexpr auto draw = ApertureUse::draw;
    // The size asked for is 100. A flash takes 90 but refuses 89, and then falls back on the
    // widest aperture that draws, 30, which is not exact. A line finds no fit among 300, 200 and
    // 200, so it gets the narrowest, and the first of two equals.
    const struct {
        const char* wheel;
        ApertureUse use;
        int excess;
        const char* tool;
        bool exact;
    } cases[] = {
        {"10 110 F\n11 95 F\n", flash, 5, "tool 11,95", true},
        {"10 110 F\n11 95 F\n12 105 G\n", flash, 10, "tool 12,105", true},
        {"10 90 F\n11 20 D\n", flash, 0, "tool 10,90", true},
        {"10 89 F\n11 20 D\n12 30 D\n", flash, 0, "tool 12,30", false},
        {"10 100 F\n11 100 G\n12 100 D\n", draw, 0, "tool 11,100", false},
        {"10 10 F\n11 300 D\n12 200 G\n13 200 D\n", draw, 5, "tool 12,200", false},
    };
    for (const auto& [wheel, use, excess, tool, exact] : cases) {
        mount_wheel(wheel);
        EXPECT_EQ(plot.tools.find_aperture(100, use, excess).exact, exact) << wheel;
        // The same search again must not change the tool, so one call is expected from the two.
        EXPECT_EQ(plot.tools.find_aperture(100, use, excess).exact, exact) << wheel;
        EXPECT_THAT(take_calls(), ElementsAre(tool)) << wheel;
    }
    EXPECT_FALSE(plot.device.device_error);
}

TEST_F(Tools, AWheelThatCannotDrawIsADeviceError) {
    mount_wheel("10 50 F\n");
    plot.plot_pen(1, 12);
    EXPECT_THAT(console.reports, ElementsAre("no aperture D 12"));
    EXPECT_TRUE(plot.device.device_error);
}

TEST_F(Tools, APadIsFlashedOrElsePainted) {
    mount_wheel("10 100 F\n11 20 D\n");
    plot.plot_pad(100, {500, 500}, 1);
    EXPECT_THAT(take_calls(), ElementsAre("tool 10,100", "to 500,500", "flash 0"));
    // No flash aperture is near 40, so the pad is painted with the 20 wide one: a circle of radius
    // (40 - 20) / 2 = 10 reaches out to 20, and the stroke to the centre ends it.
    plot.plot_pad(40, {500, 500}, 1);
    EXPECT_THAT(take_calls(),
                ElementsAre("up", "tool 11,20", "to 500,510", "down", "arc 500,500,500,510,360", "to 500,500"));
    // A pad as wide as the aperture is a single dot, made by drawing to the spot where the pen
    // already stands. Aperture 11 is still in place, so no tool call appears.
    plot.plot_pad(20, {600, 600}, 1);
    EXPECT_THAT(take_calls(), ElementsAre("up", "to 600,600", "down", "to 600,600"));
}

TEST_F(Tools, AfterAFlashByDCodeTheLineGetsItsApertureBack) {
    mount_wheel("11 20 D\n");
    plot.plot_pen(1, 20);
    plot.flash_pad(42, {5, 5});
    // The flash leaves no line width behind. If 20 were still remembered, the next plot_pen(1, 20)
    // would see no change and draw with aperture 42.
    EXPECT_EQ(plot.pen_width(), 0);
    plot.plot_pen(1, 20);
    EXPECT_THAT(calls, ElementsAre("tool 11,20", "up", "to 5,5", "tool 42,0", "flash 0", "tool 11,20"));
}

TEST_F(Tools, APhotoplotterWithoutAWheelMakesEverySize) {
    ASSERT_TRUE(load_plotter());
    plot.device.photoplot = true;
    plot.plot_pad(77, {5, 5}, 1);
    EXPECT_EQ(plot.plot_pen(1, 13), 13);
    EXPECT_THAT(calls, ElementsAre("tool 77,77", "to 5,5", "flash 0", "tool 13,13"));
}

TEST_F(Tools, TheReportShowsWhatEachApertureStoodFor) {
    mount_wheel("10 50 F\n11 20 D\n12 100\n13 70 F\n");
    // The pad of 54 is flashed with the 50 aperture and the line of 23 drawn with the 20 one. The
    // report gives the wanted size in brackets, or 0 for an aperture that was not used.
    plot.plot_pad(54, {500, 500}, 1);
    plot.plot_pen(1, 23);
    plot.flash_pad(13, {500, 500});
    std::optional<OutputFile> report = OutputFile::create("board.rep", FileMode::binary);
    write_aperture_list(*report, "board", plot.tools.apertures, plot.device.x_res);
    ASSERT_TRUE(report->close());
    EXPECT_THAT(machine.read_file("board.rep"), testing::StartsWith("====  Aperture list of board  ====\r\n\r\n"
                                                                    "D-code   mils     used for\r\n\r\n"
                                                                    " -------------------------------------\r\n"
                                                                    " D10      50      (  54 )      Flash\r\n"
                                                                    " D11      20      (  23 ) **** Draw\r\n"
                                                                    " D12     100      (   0 )      \r\n"
                                                                    " D13      70      (  70 )      Flash\r\n"
                                                                    " ====="));
}

TEST_F(Tools, ThePenOfTheColourThatSuitsBestIsSelected) {
    ASSERT_TRUE(load_plotter("tools = 5"));
    // With five tools the sixth pen does not count, though its 10 would fit exactly. For 10 with
    // an excess of 2 the nearest is 11; without excess it is 8, from the first of two such pens.
    // If each is too wide, as for 5, the narrowest is taken.
    plot.tools.pens = {{{1, 10}, {2, 12}, {2, 8}, {2, 11}, {2, 8}, {2, 10}}};
    const struct {
        int width, excess;
        const char* tool;
    } cases[] = {{10, 2, "tool 4,11"}, {10, 0, "tool 3,8"}, {40, 0, "tool 2,12"}, {5, 2, "tool 3,8"}};
    for (const auto& [width, excess, tool] : cases) {
        plot.tools.choose_pen(2, width, excess);
        EXPECT_THAT(take_calls(), ElementsAre(tool)) << width;
    }
    EXPECT_THAT(console.reports, IsEmpty());

    // A colour without a pen is an error, yet a usable width comes back: 10, that of the first pen
    // in the table.
    EXPECT_EQ(plot.tools.choose_pen(7, 12, 0), 10);
    EXPECT_THAT(console.reports, ElementsAre("no pen 7"));
    EXPECT_TRUE(plot.device.device_error);
}

TEST_F(Tools, ThePenExcessCountsOnlyInAnOversizedJob) {
    ASSERT_TRUE(load_plotter("tools = 2"));
    plot.tools.pens = {{{1, 10}, {1, 24}}};
    plot.device.job_pen_excess = 2;
    EXPECT_EQ(plot.plot_pen(1, 20), 10);
    plot.device.oversize_on = true;
    EXPECT_EQ(plot.plot_pen(last_colour, 20), 24);
}

} // namespace
} // namespace quastell::plotout
