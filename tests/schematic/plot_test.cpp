/*
 * Plot records are compared as text, first from the bare writer, then from single colour passes
 * and from whole plot files. A test loads or stores a small drawing, runs one pass for one colour
 * and checks the pen movements, in which coordinates are twice those of the sheet. Much of it
 * concerns chaining: lines that meet should be drawn without lifting the pen, and no line may be
 * lost or drawn twice. The remaining tests check the size of the page and the limit beyond which
 * no file is made.
 */
#include "schematic/drawing.h"
#include "schematic/edit/trace_editing.h"
#include "schematic/plot/passes.h"
#include "schematic/plot/plot_file.h"

#include <random>
#include <set>
#include <sstream>

namespace quastell::schematic {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr int wire_colour = 4;

// The helpers build on one another: written captures the bytes of a writer, records runs one
// colour pass through it, and lines_drawn turns the trace pass back into end points. Tests of a
// whole file go through generate instead.
class Plot : public Drawing {
protected:
    /// What a writer with its origin at 0, 0 puts out.
    std::string written(FunctionRef<bool(IpfWriter&)> draw) {
        std::optional<OutputFile> file = OutputFile::create("records", FileMode::binary);
        IpfWriter writer(*file, font);
        // The close has to come before the read below, and it is skipped if drawing already
        // failed.
        EXPECT_TRUE(draw(writer) && file->close());
        return machine.read_file("records");
    }

    /// The records of one pass, on one line.
    std::string records(bool (*pass)(const ColourPass&), int colour) {
        // Splitting at white space drops the line breaks, so expectations don't depend on where
        // the writer wraps. The writer isn't closed, so its end record is missing from the result.
        std::istringstream words(written([&](IpfWriter& writer) { return pass({sheet, writer, colour}); }));
        std::string line;
        for (std::string word; words >> word;)
            line += (line.empty() ? "" : " ") + word;
        return line;
    }

    // Follows the pen through the U and D records and halves the coordinates to get back to sheet
    // units. A chain may run through a line from either end, so the smaller point is put first;
    // the multiset keeps a line drawn twice apart from one drawn once. Arc records are not
    // followed, so the traces must be straight.
    std::multiset<std::pair<Point, Point>> lines_drawn(int colour) {
        std::multiset<std::pair<Point, Point>> lines;
        std::istringstream words(records(trc_plot, colour));
        Point pen;
        for (std::string word; words >> word;) {
            if (Point to; (word == "U" || word == "D") && words >> to.x >> to.y) {
                to = {to.x / 2, to.y / 2};
                if (word == "D")
                    lines.insert(std::minmax(pen, to));
                pen = to;
            }
        }
        return lines;
    }

    PlotResult generate() {
        return ipf_generate(sheet, font, "drawing.IPF", [](int) {});
    }

    stroke_font font{FontRules::schematic};
};

// After the first line the pen is at 100,0, one unit from 101,1, so the second line is drawn
// backwards up to 100,50 without a U. The arc ends there too and is also reversed, which gives the
// sweep of -5760 and leaves the pen at 150,0. The dot breaks the chain, so U 300 0 follows it, and
// a new colour states style and width again.
TEST_F(Plot, TheWriterRepeatsNothingUntilThePenChanges) {
    const Pen thin{.colour = 1, .width = 3};
    EXPECT_EQ(written([&](IpfWriter& writer) {
                  return writer.ipf_put_line({0, 0}, {100, 0}, thin) &&
                         writer.ipf_put_line({100, 50}, {101, 1}, thin) &&
                         writer.ipf_arc({{100, 0}, 50, no_turn, quarter_turn}, {.colour = 1, .style = std::nullopt}) &&
                         writer.ipf_dot({150, 0}, 12, 1) && writer.ipf_put_line({150, 0}, {0, 0}, thin) &&
                         writer.ipf_put_line({0, 0}, {5, 5}, {.colour = 2, .width = 3}) &&
                         writer.ipf_text("a^b^c", {100, 100}, {10, 100, no_turn, Anchor::middle_centre}, 2) &&
                         writer.ipf_text(std::string(70, 'x'), {}, {10, 100, quarter_turn}, 2) && writer.ipf_close();
              }),
              "N 1 L 0 C 6 U 0 0 D 200 0 D 200 100 A 200 0 -5760 S 24 F 300 0 \nU 300 0 D 0 0 \n"
              "N 2 L 0 C 6 U 0 0 D 10 10 G 20 200 20 M 170 100 0 a^b^c\n"
              "M 0 0 5760 " +
                  std::string(70, 'x') + "\nN -1 \x1a");
}

// The page is the sheet less 350 on either side, doubled: (1600 - 700) * 2 = 1800 and (1200 - 700)
// * 2 = 1000. The frame lies 100 plotted units inside it, with marks 200 apart all the way round.
TEST_F(Plot, AnEmptySheetIsItsFrame) {
    load_file("*P TAG\n1 10 0\n0, 0, 1600, 1200, 50;\n**");
    ASSERT_EQ(generate(), PlotResult::written);
    const std::string file = machine.read_file("drawing.IPF");
    EXPECT_THAT(file, StartsWith("= Scavo\r\n1\r\nTAG\r\n1800 1000\r\n"
                                 "N 7 L 0 C 6 U 100 100 D 1700 100 D 1700 900 D 100 900 D 100 100 \r\n"
                                 "G 70 70 6 M 30 166 0 A\r\nU 100 300 D 0 300 M 30 366 0 B\r\n"));
    EXPECT_THAT(file, HasSubstr("M 166 920 0 8\r\nU 300 900 D 300 1000 M 366 920 0 7\r\n"));
    EXPECT_THAT(file, HasSubstr("M 1720 766 0 D\r\nU 1700 700 D 1800 700 M 1720 566 0 C\r\n"));
    EXPECT_THAT(file, EndsWith("U 300 100 D 300 0 M 166 30 0 8\r\nN -1 \x1a"));
    // Narrow lettering changes the first number of the G record, here from 70 to 44, and leaves
    // the other two.
    sheet.appearance.narrow = true;
    EXPECT_THAT(records(sheet_frame, 7), HasSubstr("G 44 70 6"));
}

TEST_F(Plot, TheExtentsTakeInAllThatIsPlottedAndNoStyleMarker) {
    // The default sheet is 5846 by 4133, so 350 off either side leaves 5496 and 3783 as the upper
    // corner.
    const Box frame{{350, 350}, {5496, 3783}};
    // The pair 1,12292 sets the pen and is no point of the outline. Counted as one, it would carry
    // the component at 1000,1000 up to y = 13292 and spoil the upper corner.
    const std::string symbol = "*SS\n100 100\n1,12292,0,0,-200,0;\n;\n;\n;\n";
    // The component at 400,100 reaches 200 to the left, hence 200,100. Orientation 2 is a half
    // turn, which brings the attribute at 1000,900 to 0,100 before its lettering is added. The arc
    // runs from 30 to 60 degrees and so stays beyond 350 in both directions; the corner 0,0 comes
    // from its centre, which the plot record names.
    const struct {
        std::string records;
        Point corner;
    } cases[] = {
        {symbol + "*C 1000 1000 0 S\n;\n", frame.min},
        {symbol + "*C 400 100 0 S\n;\n", {200, 100}},
        {symbol + "*C 1000 1000 2 S\n1000 900 0 0 0 1 128 A=B\n;\n", {-9, 91}},
        {"*A 0 0 0 0 35 1 0 HIDDEN=1\n", frame.min},
        {"*X 100 100 0 1 0 0 text\n", {97, 97}},
        {"*LA 2 0 0 1000 1920 1920 0 0 8\n", {0, 0}},
        {wire({-5, 7}, {900, 7}, 0), {-5, 7}},
    };
    for (const auto& [text, corner] : cases) {
        load(text);
        EXPECT_EQ(ipf_extents(sheet), (Box{corner, frame.max})) << text;
    }
}

TEST_F(Plot, ADrawingBeyondSixteenBitsGetsNoFile) {
    // From -27272 to the frame's edge at 5496 is 32768, or 65536 when doubled, one more than
    // sixteen bits hold. One unit less gives 65534, which fits.
    for (const std::string& text : {wire({-27272, 0}, {0, 0}, 0), "*X 0 0 30000 1 77 0 " + std::string(80, 'W') + "\n",
                                    std::string("*LA 1 0 0 40000 0 0 0 0 8\n")}) {
        load(text);
        EXPECT_EQ(generate(), PlotResult::too_large) << text;
        EXPECT_FALSE(machine.has_file("drawing.IPF"));
    }
    // The drawing that fits comes last, because its file would stay on the disk and upset the
    // checks above.
    load(wire({-27271, 0}, {0, 0}, 0));
    EXPECT_EQ(generate(), PlotResult::written);
}

// Orientation 4 mirrors x, so a symbol point at 20,0 lies at 100 - 20 = 80 and is plotted at 160
// 0. The red chain starts at the free end of the arc, 10,30 in the symbol and 180 60 in the plot.
TEST_F(Plot, AnOutlineIsChainedWithinEachColour) {
    // Red: two segments that meet head to head, and an arc. Blue: one thick dashed segment.
    load("*SS\n40 40\n1,4,0,0,20,0,1,4,20,20,20,0,1,4353,0,40,40,40;\n9,0,30,10;\n10,20,10,0,5760,4,0,0;\n"
         "0 0 0 0 10 5 128 A=x\n0 0 0 0 10 5 0 B=y\n;\n*C 100 0 4 S\n;\n");
    EXPECT_EQ(records(plot_components, 4), "N 4 L 0 C 6 U 180 60 A 180 40 5760 D 160 0 D 200 0");
    // The pen word 4353 is 1101 in hexadecimal: colour 1, width 1 and style 1, which come out as N
    // 1, C 30 and L 1.
    EXPECT_EQ(records(plot_components, 1), "N 1 L 1 C 30 U 120 80 D 200 80");
    EXPECT_EQ(records(plot_components, 3), "N 3 L 0 C 30 U 120 20 D 140 20");
    // Visibility 128 shows the value alone, and B=y with 0 stays out until the option for
    // invisible attributes is set below.
    EXPECT_EQ(records(plot_components, 5), "N 5 G 20 20 2 M 168 12 0 x");
    EXPECT_EQ(records(plot_components, 7), "");

    sheet.appearance.options.set(PlotOption::symbol_box, true);
    sheet.appearance.options.set(PlotOption::invisible_attributes, true);
    EXPECT_EQ(records(plot_components, 7), "N 7 L 1 C 6 U 120 0 D 200 0 D 200 80 D 120 80 D 120 0");
    EXPECT_THAT(records(plot_components, 5),
                EndsWith("L 0 C 6 U 122 6 D 194 6 D 194 42 D 122 42 D 122 6 M 128 12 0 B=y"));
}

// An empty text leaves no record at all, and visibility 64 shows the name with its equals sign but
// no value.
TEST_F(Plot, TextsAndDotsGoIntoThePassOfTheirColour) {
    load("*X 10 20 140 6 5760 0 hi\n*X 0 0 10 6 0 0 \n*A 0 0 0 0 10 6 64 N=v\n*V 1\n2 0 0 0\n3 0 1 0;\n");
    sheet.appearance.narrow = true;
    EXPECT_EQ(records(plot_texts, 6), "N 6 G 180 280 28 M 20 40 5760 hi");
    EXPECT_EQ(records(plot_sheet_attributes, 6), "N 6 G 12 20 2 M 12 12 0 N=");
    EXPECT_EQ(records(plot_junctions, 2), "N 2 S 24 F 2 4 S 40 F 2 6");
    EXPECT_EQ(records(plot_texts, 2) + records(plot_sheet_attributes, 2) + records(plot_junctions, 6), "");
}

// The step from 50,0 to 51,1 is small enough to be joined without a U. The *LV 2 line touches the
// path at 0,0, but as a trace of the other class it starts a chain of its own; its data word 260
// is 256 + 4 and lands in colour 4.
TEST_F(Plot, APathIsOneChainFromItsHead) {
    load(wire({0, 50}, {0, 0}, 0) + wire({0, 0}, {50, 0}, 0) + wire({51, 1}, {70, 30}, 0) +
         "*LA 1 70 40 10 17280 5760 0 0 8\n" + wire({0, 90}, {9, 90}, 1, true) + "*LV 2 0 0 9 0 260 0 3\n");
    EXPECT_EQ(records(trc_plot, wire_colour), "N 4 L 0 C 6 U 0 100 D 0 0 D 100 0 D 140 60 A 140 80 5760 U 18 0 D 0 0");
    EXPECT_EQ(records(trc_plot, 9), "N 9 L 0 C 30 U 18 180 D 0 180");
    EXPECT_EQ(records(trc_plot, 5), "");
}

TEST_F(Plot, ChainingEndsOnALoopWithATail) {
    // Seen from the lowest wire, the way back leads up the stem and round a loop whose own sides take precedence.
    load(wire({0, 0}, {50, 0}, 0) + wire({50, 0}, {100, 0}, 0) + wire({0, 0}, {10, 100}, 0) +
         wire({10, 100}, {60, 100}, 0) + wire({60, 100}, {60, 150}, 0) + wire({10, 150}, {60, 150}, 0) +
         wire({10, 100}, {10, 150}, 0));
    // All seven wires must still come out, even though a walk into the loop finds no free end
    // there to start from.
    EXPECT_EQ(lines_drawn(wire_colour).size(), 7U);
}

TEST_F(Plot, EveryTraceOfARandomMeshIsPlottedExactlyOnce) {
    std::mt19937 random(3);
    const auto crossing = [&] {
        return Point{static_cast<int>(random() % 6) * 50, static_cast<int>(random() % 6) * 50};
    };
    for (int round = 0; round < 60; ++round) {
        sch_clear(sheet);
        std::multiset<std::pair<Point, Point>> expected;
        for (int n = 0; n < 3 * round; ++n) {
            const gline ends{crossing(), crossing()};
            // The data word puts traces of both classes into the pass of wire_colour, so a single
            // pass shows them all.
            const TraceValues values{.data_word = wire_colour, .flags = static_cast<std::uint8_t>(random() & 0xFE)};
            // What the store turns down is not plotted, so only accepted traces are expected.
            if (trc_store(sheet.traces, {ends, trace_classes[n % 5 == 0], values}))
                expected.emplace(ends.first(), ends.second());
        }
        ASSERT_EQ(lines_drawn(wire_colour), expected) << round;
    }
}

TEST_F(Plot, AVeryLongChainNeedsNoDeepStack) {
    constexpr int wires = 15'000;
    // The wires of length 4 join from -30000 to 30000, which makes one U and 15000 D records. A
    // chain followed by one nested call for each wire would go 15000 calls deep.
    for (int n = 0; n < wires; ++n)
        trc_store(sheet.traces, {{{4 * n - 30'000, 0}, {4 * n - 29'996, 0}}});
    const std::string chain = records(trc_plot, wire_colour);
    EXPECT_EQ(std::ranges::count(chain, 'U'), 1);
    EXPECT_EQ(std::ranges::count(chain, 'D'), wires);
}

} // namespace
} // namespace quastell::schematic
