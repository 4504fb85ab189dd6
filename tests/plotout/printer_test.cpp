/*
 * Prints small boards through a driver that turns band images into text sheets, and checks the
 * dots against geometry computed independently. A print lays out the page, then repeats the whole
 * drawing for every band with the clip window moved on, so a figure must join up across bands. The
 * plot's x runs down the rows of a sheet and its y along the columns. Further tests check the band
 * layout and the dot routines on their own, and drive the port code with scripted states to see
 * how it waits, reports and gives up.
 */
#include "foundation/support/core/bytes.h"
#include "plotout/plot_bench.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace quastell::plotout {
namespace {

using platform::PortState;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

// Projects p onto the line through a and b and limits the foot to the segment. Equal ends would
// divide zero by zero, so they count as a single point, which lets the same function measure from
// the centre of a disc. The factors of 1.0 keep the products out of integer arithmetic.
double distance_to_segment(Point p, Point a, Point b) {
    const Point ab = b - a;
    const double along =
        a == b ? 0 : (1.0 * (p.x - a.x) * ab.x + 1.0 * (p.y - a.y) * ab.y) / (1.0 * ab.x * ab.x + 1.0 * ab.y * ab.y);
    const double t = std::clamp(along, 0.0, 1.0);
    return std::hypot(a.x + t * ab.x - p.x, a.y + t * ab.y - p.y);
}

class Printing : public testing::Test, public PlotBench {
protected:
    // Plot units from one dot to the next at the default 300 dots per inch, 1200 / 300.
    static constexpr int pitch = 4;
    // How far a plot coordinate is moved on the page in these prints.
    static constexpr int shift = 50;

    Printing() {
        install_printer();
        plot.device.printer_mode = true;
        plot.page.prt_defaults();
    }

    /// Prints a board of that size and gives the number of bands.
    int print(Point board, const std::function<void()>& draw) {
        plot.device.board_w = board.x;
        plot.device.board_h = board.y;
        // Sheets are only ever appended, so they are cleared to make the first one belong to this
        // print. The log of calls is kept.
        sheets.clear();
        EXPECT_TRUE(plot.band.prt_open("printer.drv", plot.page.prt_page_size()));
        plot.band.prt_set_mode(FillMode::filled);
        int bands = 0;
        do {
            ++bands;
            // The band is cleared and its window set before each drawing, because the same image
            // is used again. The drawing runs once per band and must therefore produce the same
            // figure every time.
            plot.band.prt_clear_band();
            plot.page.set_clip_window(plot.band.prt_band_window());
            draw();
        } while (plot.band.prt_band_out(true) == BandResult::next_band);
        return bands;
    }

    /// Compares the dots of the first sheet within a box of the plot with a figure, given by how far a point lies
    /// outside it.
    void expect_printed(const Box& region, const std::function<double(Point)>& outside) {
        int inked = 0;
        int wrong = 0;
        for (int x = region.min.x + shift; x <= region.max.x + shift; x += pitch) {
            for (int y = region.min.y + shift; y <= region.max.y + shift; y += pitch) {
                const int row = x / pitch;
                const int column = y / pitch;
                const bool ink = sheets.at(0).at(row - drivers::first_printed_row).at(column) == '#';
                // Measures from the dot itself, not from the loop's position, as the division
                // rounds down: page position 150 is row 37, which stands at 37 * 4 - 50 = 98 in
                // the plot.
                const double margin = outside({row * pitch - shift, column * pitch - shift});
                inked += ink;
                // Allows one dot of error: an inked dot is wrong if it lies more than 4 units
                // outside, a blank one if it lies more than 4 inside.
                wrong += ink ? margin > pitch : margin < -pitch;
            }
        }
        // Keeps a blank sheet from passing when few dots are expected.
        EXPECT_GT(inked, 100);
        EXPECT_EQ(wrong, 0);
    }
};

TEST_F(Printing, TracksArcsAndPadsComeOutWholeAcrossBands) {
    const Point corners[] = {{100, 100}, {2300, 400}, {2300, 700}, {900, 700}, {300, 300}};
    const Point pad = {1400, 100};
    const Point ring = {700, 500};
    const int bands = print({2500, 9000}, [&] {
        plot.chain.start_chain({40, plot.plot_pen(1, 40), 1}, corners[0]);
        for (const Point corner : std::span(corners).subspan(1))
            plot.chain.extend_chain(corner);
        plot.put_chain();
        plot.chain.init_chain(ring + Point{150, 0});
        plot.chain.arc_chain(ring, full_turn);
        plot.put_chain();
        plot.plot_pad(160, pad, 1);
    });
    EXPECT_EQ(bands, 4);
    expect_printed({{0, 0}, {2400, 760}}, [&](Point p) {
        // The pad is a disc of radius 80, and the ring and the track extend 20 to either side of
        // their centre lines. The smallest of the distances counts, since a dot belongs to the
        // drawing if it is in any one figure.
        double outside =
            std::min(distance_to_segment(p, pad, pad) - 80, std::abs(distance_to_segment(p, ring, ring) - 150) - 20);
        for (std::size_t i = 1; i < std::size(corners); ++i)
            outside = std::min(outside, distance_to_segment(p, corners[i - 1], corners[i]) - 20);
        return outside;
    });
}

TEST_F(Printing, ALongPadKeepsItsSidesInBandsThatItsEndsDoNotReach) {
    const Point left = {200, 300};
    const Point right = {2200, 300};
    const Point up = {0, 100};
    print({2500, 9000}, [&] {
        plot.plot_pen(1, 5);
        // The outline is traced between these calls and filled as one area. The round ends cover x
        // from 100 to 300 and from 2100 to 2300, so a band between them meets nothing but the two
        // long sides.
        plot.page.prt_begin_polygon();
        plot.plot_move(left + up);
        plot.plot_arc({left + up, left, left - up, up.y, half_turn});
        plot.plot_draw(right - up);
        plot.plot_arc({right - up, right, right + up, up.y, half_turn});
        plot.plot_draw(left + up);
        plot.page.prt_end_polygon();
    });
    expect_printed({{0, 100}, {2400, 500}}, [&](Point p) { return distance_to_segment(p, left, right) - up.y; });
}

TEST_F(Printing, AShallowTrackHasNoPinholesAlongItsEdges) {
    for (int rise = 101; rise < 140; rise += 3) {
        print({400, 1200}, [&] {
            plot.plot_pen(1, 61);
            plot.plot_move({100, 100});
            plot.plot_draw({100 + rise, 1101});
        });
        for (const std::string& row : sheets.at(0)) {
            // A row may hold one unbroken run of dots. The search finds the first blank after a
            // dot, and any dot beyond it means a hole.
            const std::size_t gap = row.find("# ");
            ASSERT_EQ(gap == row.npos ? gap : row.find('#', gap + 1), row.npos) << rise << '\n' << row;
        }
    }
}

TEST_F(Printing, APlotLiesEitherWayOnThePageAndComesBackFromIt) {
    plot.device.artwork = true;
    plot.device.margin_x = 900;
    plot.device.margin_y = 500;
    plot.device.board_w = 4000;
    plot.device.board_h = 3000;
    const PageSize size = plot.page.prt_page_size();
    EXPECT_THAT((std::vector{size.width, size.height}), ElementsAre(5675, 3550));
    // Both ways the plot's x of 1000 becomes 1050. The other coordinate is 475 one way and 3550 -
    // 475 = 3075, counted from the far edge, when rotated.
    for (const auto& [rotated, on_page] : {std::pair{false, Point{475, 1050}}, {true, Point{1050, 3075}}}) {
        plot.band.rotated = rotated;
        EXPECT_EQ(plot.page.prt_to_page({1000, 700}), on_page);
        EXPECT_EQ(plot.page.prt_from_page(on_page), (Point{1000, 700}));
    }
}

TEST_F(Printing, ALineEndIsSquareOnlyWhereARoundOneWouldNotReachTheNextDot) {
    // At 30 dots per inch a dot stands every 40 units, and dot (c, r) at page position (40c, 40r). A line up to 59
    // wide is thinner than a dot and a half. The page has the plot's x down its rows; each line goes from a to b,
    // given on the page.
    install_printer("dpi = 30");
    const struct {
        Point a, b;
        int width;
        int row;
        std::size_t last_inked_column; ///< in that row
    } cases[] = {
        // Along a row, or 15.6 degrees off it, a thin line ends square at b's dot, column 30 of row 30...
        {{400, 1199}, {1200, 1200}, 59, 30, 30},
        {{400, 976}, {1200, 1200}, 59, 30, 30},
        // ...and a wider one ends round, 30 beyond b, which is nearer to the next dot.
        {{400, 1199}, {1200, 1200}, 60, 30, 31},
        // At 47 degrees a thin line ends round too: 29 beyond b, at 30.2 dots both ways, lies nearest to dot (31, 31).
        {{408, 355}, {1208, 1208}, 59, 31, 31},
        // Down a column a square end keeps to b's row.
        {{1199, 400}, {1200, 1200}, 59, 31, std::string::npos},
        // Straight down a column a thin line is one dot wide, and a wider one 80 wide, a dot either side of it.
        {{1200, 400}, {1200, 1200}, 59, 20, 30},
        {{1200, 400}, {1200, 1200}, 60, 20, 31},
    };
    // Undoes the placing on the page: the axes change places and the shift is taken off.
    const auto from_page = [](Point page) { return Point{page.y - shift, page.x - shift}; };
    for (const auto& [a, b, width, row, last_inked_column] : cases) {
        print({1300, 1300}, [&] {
            plot.plot_pen(1, width);
            plot.plot_move(from_page(a));
            plot.plot_draw(from_page(b));
        });
        const Sheet& sheet = sheets.at(0);
        // Without this check a blank sheet would satisfy the case that expects no dot in its row.
        EXPECT_TRUE(std::ranges::any_of(sheet, [](const std::string& dots) { return dots.find('#') != dots.npos; }));
        EXPECT_EQ(sheet.at(row - drivers::first_printed_row).find_last_of('#'), last_inked_column)
            << a.x << ',' << a.y << " to " << b.x << ',' << b.y << ", width " << width;
    }
}

TEST_F(Printing, AMirroredPadLandsInTheBandOfItsImage) {
    plot.device.mirror = true;
    // The pad at x = 200 is mirrored to 2500 - 200 = 2300, near the other end of the page, so
    // clipping has to go by the mirrored position.
    print({2500, 9000}, [&] { plot.plot_pad(100, {200, 300}, 1); });
    expect_printed({{0, 200}, {2450, 400}}, [](Point p) { return std::hypot(p.x - 2300, p.y - 300) - 50; });
}

TEST_F(Printing, APageWiderThanThePaperComesInOverlappingStrips) {
    install_printer("inches = 1");
    print({200, 1800}, [&] { plot.plot_pad(40, {100, 1000}, 1); });
    // The paper is 1200 units wide and the page wider, so a second strip follows after a feed. The
    // log ends with its start, as no end call follows the last strip.
    EXPECT_THAT(calls, ElementsAre("start", "end", "feed", "start"));
    ASSERT_EQ(sheets.size(), 2U);
    const std::size_t row = (100 + shift) / pitch - 1;
    EXPECT_NEAR(static_cast<double>(sheets[0][row].find('#')), (1000 + shift - 20) / pitch, 1);
    // The second strip begins 910 units along the page, so the pad's edge at 1030 appears near
    // column 257 of the first strip and again near column 30 of this one.
    EXPECT_NEAR(static_cast<double>(sheets[1][row].find('#')), (1000 + shift - 20 - (1150 - 240)) / pitch, 1);
}

TEST_F(Printing, APageStopsWhenTheUserOrThePortDoes) {
    console.polls_until_abort = 3;
    EXPECT_EQ(print({2500, 9000}, [] {}), 1);
    // The third poll stops the page, after two passes of 8 pins have been printed.
    EXPECT_EQ(sheets.at(0).size(), 2U * 8);

    // The count has run down to 0, which would go on aborting; -1 turns that off, so that the next
    // failure comes from the port.
    console.polls_until_abort = -1;
    plot.port.settings.prt_set_port(4);
    machine.port("COM1").capacity = 5;
    EXPECT_EQ(print({2500, 9000}, [] {}), 1);
    EXPECT_TRUE(plot.device.device_error);
}

TEST_F(Printing, APrinterWithSenselessFiguresDoesNotOpen) {
    for (const char* figures : {"dpi = 0", "dpi = 1201", "pins = 0", "pins = 60000", "inches = 0"}) {
        install_printer(figures);
        EXPECT_FALSE(plot.band.prt_open("printer.drv", {9000, 9000})) << figures;
    }
    EXPECT_FALSE(plot.band.prt_open("missing.drv", {9000, 9000}));
    // After a failed open there is no band to print, and the caller's loop must end at once.
    EXPECT_EQ(plot.band.prt_band_out(true), BandResult::aborted);
}

TEST(BandGeometry, ABandIsWholePassesAndThreeRows) {
    const PrinterFigures printer = {.x_dpi = 180, .y_dpi = 180, .pins = 24, .paper_inches = 13};
    const BandGeometry wide = lay_out_bands(printer, {9600, 20000}).value();
    // 12 passes of 24 pins make 288 rows, plus three is 291. The step covers the 288 alone: 288 *
    // 1200 / 180 = 1920 units.
    EXPECT_THAT((std::vector{wide.dots_per_line, wide.rows, wide.passes, wide.band_step}),
                ElementsAre(1448, 291, 12, 1920));
    const BandGeometry small = lay_out_bands(printer, {9600, 400}).value();
    // Three passes are the fewest that cover 400 units, as two reach only 320. That gives 72 + 3
    // rows and a step of 480.
    EXPECT_THAT((std::vector{small.rows, small.band_step}), ElementsAre(75, 480));
}

TEST(BandImage, SetsOnlyTheDotsAskedForAndNoneOutside) {
    std::array<std::uint8_t, 6> bytes{};
    // Three bytes to a row, so the six bytes are two rows of 24 dots.
    BandImage image(bytes, 3);
    image.prt_hline(2, 0, 4);
    // The ends may come in either order: this sets columns 6 to 22 of row 1.
    image.prt_hline(22, 1, 6);
    image.prt_sloped_line({20, 1}, {23, 0});
    EXPECT_THAT(bytes, ElementsAre(0x38, 0x00, 0x03, 0x03, 0xFF, 0xFE));

    // Erasing reverses both steps: clearing fills the image with ones, and drawing takes dots out.
    // The lines are cut at the image's edges, so 20 to 99 touches only columns 20 to 23.
    image.erase = true;
    image.clear();
    image.prt_hline(20, 0, 99);
    image.prt_hline(0, 2, 23);
    image.prt_vline(0, -5, 5);
    image.prt_dot({-1, 1});
    EXPECT_THAT(bytes, ElementsAre(0x7F, 0xFF, 0xF0, 0x7F, 0xFF, 0xFF));
}

class Ports : public testing::Test, public PlotBench {
protected:
    bool send(int port, std::string_view text) {
        // An error left by an earlier send would otherwise still show after this one.
        plot.device.device_error = false;
        plot.port.settings.prt_set_port(port);
        return plot.page.prt_send_text(text);
    }
};

TEST_F(Ports, SerialOptionsSetTheirOwnBitsAndReachThePort) {
    port_settings& settings = plot.port.settings;
    // The rejected values must leave the parameters as they were. 65646 is 65536 + 110 and would
    // pass for 110 if it were cut to 16 bits.
    EXPECT_THAT((std::vector{settings.set_baud("19200"), settings.set_baud("65646"), settings.set_parity(""),
                             settings.set_parity("x"), settings.set_stop_bits("3"), settings.set_data_bits("6")}),
                Each(false));
    EXPECT_EQ(settings.serial_parameters, 0xE3);
    // The braces evaluate from left to right, so the odd parity replaces the even one.
    EXPECT_THAT((std::vector{settings.set_baud("300"), settings.set_parity("E"), settings.set_parity("o"),
                             settings.set_stop_bits("2"), settings.set_data_bits("7")}),
                Each(true));
    EXPECT_TRUE(send(5, "abc"));
    EXPECT_EQ(machine.port("COM2").parameters, 0x4E);
    EXPECT_EQ(machine.port("COM2").sent, "abc");
}

TEST_F(Ports, APrinterThatIsBusyOrOutOfPaperForAWhileLosesNothing) {
    ASSERT_TRUE(send(2, "a"));
    // Two states without paper give a single report, and sending resumes because the console says
    // that somebody attends.
    machine.port("LPT2").next_states = {PortState::busy, PortState::busy, PortState::paper_out, PortState::paper_out};
    EXPECT_TRUE(send(2, "bc"));
    EXPECT_EQ(machine.port("LPT2").sent, "abc");
    EXPECT_THAT(console.reports, ElementsAre("out of paper"));
}

TEST_F(Ports, APortThatFailsIsADeviceError) {
    // Nobody answers the call for help, so each of these states ends the send after one report.
    console.attended = false;
    const struct {
        PortState state;
        const char* report;
    } cases[] = {{PortState::busy, "time out"},
                 {PortState::paper_out, "out of paper"},
                 {PortState::failed, "i/o error"},
                 {PortState::absent, "i/o error"}};
    for (const auto& [state, report] : cases) {
        machine.port("LPT1").state = state;
        EXPECT_FALSE(send(1, "abc")) << report;
        EXPECT_TRUE(plot.device.device_error);
        EXPECT_THAT(std::exchange(console.reports, {}), ElementsAre(report));
    }
    // The port takes two of the three characters, and a text sent in part counts as a failure.
    machine.port("LPT3").capacity = 2;
    EXPECT_FALSE(send(3, "abc"));
}

TEST_F(Ports, TheUserCanGiveUpWaiting) {
    console.polls_until_abort = 3;
    machine.port("LPT1").state = PortState::paper_out;
    machine.port("COM1").state = PortState::busy;
    EXPECT_FALSE(send(1, "abc"));
    // The first send has used up the polls, and from then on every poll aborts, so this one gives
    // up before a character goes out.
    EXPECT_FALSE(send(4, "abc"));
    EXPECT_THAT(machine.port("COM1").sent, IsEmpty());
}

} // namespace
} // namespace quastell::plotout
