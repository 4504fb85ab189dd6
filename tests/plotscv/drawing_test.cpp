// What the records of a plot file become, read back from pen plots. At 1016 dots to the inch, 1000 units are 1016 dots
// and the margins are 10.
#include "foundation/support/core/bytes.h"
#include "plotscv/plotscv_fixture.h"
#include "support/plot_readers.h"

#include <algorithm>
#include <cmath>

namespace quastell::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Taken off after rounding to dots, so that a point at 0,0 of the sheet reads as 0,0 in the
// expectations.
constexpr int margin = 10;

/// In dots from the margin.
struct Line {
    int x1, y1, x2, y2;

    // ElementsAre and the comparison of whole vectors need this operator.
    friend bool operator==(const Line&, const Line&) = default;
    // Found by gtest through the argument type, so that a failure prints as 0,0-2032,1016 and not
    // as raw bytes.
    friend void PrintTo(const Line& l, std::ostream* out) { *out << l.x1 << ',' << l.y1 << '-' << l.x2 << ',' << l.y2; }
};

class SheetDrawing : public PlotscvTest {
protected:
    // Writes the sheet, plots it with the hpgl driver and turns the strokes, read back in inches,
    // into dots. The options come last on the command line, so they override the fixture's /Cn and
    // /Z100.
    std::vector<Line> lines(const std::string& records, const std::string& options = "") {
        sheet(records);
        // Rounds because a product such as 99.9999 would lose a dot if it were cut off.
        const auto dots = [](double inches) { return static_cast<int>(std::lround(inches * 1016)) - margin; };
        std::vector<Line> found;
        for (const auto& [pen, from, to] : read_hpgl(plot("/TP hpgl " + options, ".plt")))
            found.push_back({dots(from.x), dots(from.y), dots(to.x), dots(to.y)});
        return found;
    }
};

TEST_F(SheetDrawing, PointsAreScaledAndTurnedWithinTheMargins) {
    const std::string corners = "N 0 C 6 U 0 0 D 2000 1000";
    EXPECT_THAT(lines(corners), ElementsAre(Line{0, 0, 2032, 1016}));
    EXPECT_THAT(lines(corners, "/Z50"), ElementsAre(Line{0, 0, 1016, 508}));
    // Turning takes x,y to 1016 - y,x, where 1016 is the sheet's height of 1000 units in dots. The
    // start 0,0 thus lands on 1016,0 and the end 2032,1016 on 0,2032.
    EXPECT_THAT(lines(corners, "/Cyes"), ElementsAre(Line{1016, 0, 0, 2032}));
}

TEST_F(SheetDrawing, EveryLinkBeginsItsPatternAfresh) {
    // A dash is 60 dots and a gap 40. In the first case 98 units are 100 dots, which ends the
    // first link just after its gap; the second link, 130 dots long, starts with a full dash and
    // has 30 dots left for the next. Style 2 puts a dot between dashes, and style 7 sets dots 40
    // apart.
    const struct {
        std::string records;
        std::vector<Line> expected;
    } cases[] = {
        {"L 1 U 0 0 D 98 0 D 98 128", {{0, 0, 60, 0}, {100, 0, 100, 60}, {100, 100, 100, 130}}},
        {"L 2 U 0 0 D 246 0", {{0, 0, 60, 0}, {100, 0, 101, 0}, {140, 0, 200, 0}, {240, 0, 241, 0}}},
        {"L 7 U 0 0 D 118 0", {{0, 0, 1, 0}, {40, 0, 41, 0}, {80, 0, 81, 0}}},
        {"L 0 U 0 0 D 98 0 L 1 D 197 0 L 0 D 295 0", {{0, 0, 100, 0}, {100, 0, 160, 0}, {200, 0, 300, 0}}},
    };
    for (const auto& [records, expected] : cases) {
        std::vector<Line> marks = lines("N 0 C 6 " + records);
        // The plotter makes a dot by a step to the right and back.
        std::erase_if(marks, [](const Line& line) { return line.x2 < line.x1; });
        EXPECT_EQ(marks, expected) << records;
    }
}

TEST_F(SheetDrawing, DashesFollowAnArcInItsSense) {
    // On a radius of 100 dots a dash takes 28.125 degrees and a gap 25.
    for (const int sense : {1, -1}) {
        // Angles are in 64ths of a degree, so 5760 is a quarter turn. The start at 600,500 lies to
        // the right of the centre 500,500, at angle 0.
        const std::vector<Line> chords = lines("N 0 C 6 L 1 U 591 492 A 492 492 " + std::to_string(sense * 5760));
        ASSERT_THAT(chords, Not(IsEmpty()));
        double last = 0;
        for (const Line& chord : chords) {
            // Multiplying by the sense makes the angles count upwards for clockwise arcs too, so
            // one pair of ranges serves both.
            last = sense * std::atan2(chord.y2 - 500, chord.x2 - 500) * 180 / M_PI;
            EXPECT_TRUE((last > -1 && last < 29.5) || (last > 52 && last < 82.5)) << last;
        }
        // The second dash starts at 28.125 + 25 = 53.125 and ends at 81.25 degrees. A third would
        // start at 106.25, past the end of the arc, so the last chord seen must end near 81.25.
        EXPECT_NEAR(last, 81.25, 1.5);
    }
}

TEST_F(SheetDrawing, JunctionsFollowTheSetupFile) {
    // Finds the squares that fill a junction by their left sides, which run upwards from a corner
    // on the diagonal and are centred on 500. The upper end less 500 is half the side, and each
    // square counts once.
    const auto half_sizes = [&](const std::string& settings) {
        setup(settings);
        std::vector<int> sizes;
        for (const Line& line : lines("N 0 S 30 F 492 492 C 6 U 0 0 D 9 0"))
            if (line.x1 == line.x2 && line.y1 < line.y2 && line.x1 - 500 == line.y1 - 500 && line.y1 + line.y2 == 1000)
                sizes.push_back(line.y2 - 500);
        return sizes;
    };
    // A junction of 30 units is 15 dots from centre to edge, and the pen of 6 covers 3 of them, so
    // the outermost square lies at 12. The others fill it inwards.
    EXPECT_THAT(half_sizes(""), ElementsAre(12, 9, 6, 3));
    EXPECT_THAT(half_sizes("JUNCFILL = 0"), ElementsAre(12));
    EXPECT_THAT(half_sizes("JUNCOFF = 1"), IsEmpty());

    machine.write_file("pens.def", "PENCOLORS = 1\nPENDIAMETERS = 24\nOVERLAP = 0\n");
    // Half of the 24 pen is 12 dots, which leaves 15 - 12 = 3 for the outermost square. The empty
    // settings also undo the JUNCOFF of the step before.
    EXPECT_THAT(half_sizes(""), ElementsAre(3, 2, 1));

    setup("JUNCDOT = 1");
    // On film a round junction is a flash, D03, of a circular aperture, which the extended format
    // defines with C.
    EXPECT_THAT(plot("/TG gerberx", ".ger"), testing::AllOf(HasSubstr("C,0.025"), HasSubstr("D03")));
}

TEST_F(SheetDrawing, LayersGoOutByPenColour) {
    machine.write_file("pens.def", "COLORS = 3,0,2,20\nPENCOLORS = 3,2,-3\nPENDIAMETERS = 6,6,6\n");
    sheet("N 0 C 6 U 0 0 D 9 0\nN 1 U 0 100 D 9 100\nN 2 U 0 200 D 9 200\nN 3 U 0 300 D 9 300\nN 16 U 0 0 D 9 9");
    // The layer is read from the height of its stroke, as layer n draws at 100 n units: 0.1 inch
    // and the margin, times 10, rounds to 1. Colours 0 and 20 have no pen of their own and go to
    // pen 3, and layer 16 leaves no stroke.
    std::vector<std::pair<int, long>> pens_and_layers;
    for (const PenStroke& stroke : read_hpgl(plot("/TP hpgl", ".plt")))
        pens_and_layers.emplace_back(stroke.pen, std::lround(stroke.from.y * 10));
    EXPECT_EQ(pens_and_layers, (std::vector<std::pair<int, long>>{{3, 1}, {3, 3}, {2, 2}, {1, 0}}));
}

TEST_F(SheetDrawing, PensKeepTheirWidthAfterAnotherDevice) {
    // A line of 40 takes several strokes of the 6 mil pen, so a changed pen width would alter the
    // file.
    sheet("N 0 C 40 U 100 100 D 900 100");
    const std::string alone = plot("/TP hpgl", ".plt");
    EXPECT_EQ(plot("/TP hpgl /TD pcl", ".plt"), alone);
}

TEST_F(SheetDrawing, StrayWordsAndEmptyTextsDoNoHarm) {
    // Small letters count as capitals and Up as U. The stray 17 is passed over, Q is reported, and
    // the empty text draws nothing.
    EXPECT_THAT(lines("N 0 c 6 17 Q G 50 50 5 M 9 9 0 \r\nUp 0 0 d 1000 0"), ElementsAre(Line{0, 0, 1016, 0}));
    EXPECT_THAT(machine.output(), HasSubstr("in layer 0 : Q"));
}

TEST_F(SheetDrawing, AnArcMayHaveItsCentreOutsideTheDrawing) {
    // The radius is 2000 units or 2032 dots and 1280 / 64 is 20 degrees, so the arc ends at a
    // height of 2032 x sin 20 = 695.
    EXPECT_THAT(lines("N 0 C 6 U 1000 0 A -1000 0 1280").back().y2, testing::AllOf(testing::Gt(690), testing::Lt(700)));
}

/// A font whose one character, 'I', is a stroke up its cell's fourth column from the baseline, row 2, to row 8, the top
/// one of nine.
std::string font_of_nine_rows(char columns) {
    // Offsets are 16 bits each, counted from the start of the file, so the first byte behind the
    // table is at 2 x 266 = 532. Entries other than 'I' point there, and 'I' one byte further.
    constexpr int entries = 266;
    constexpr int table_size = 2 * entries;
    std::string file;
    for (int entry = 0; entry < entries; ++entry)
        append_u16(file, entry == 'I' ? table_size + 1 : table_size);
    return file + "\xff" + "\x9d\x23\xff" + std::string{columns, 9, 0};
}

TEST_F(SheetDrawing, ACellOfSevenColumnsAndNineRowsIsLessTallThanOthers) {
    // A text 8000 high is 8128 dots. Its cell is 1286 thousandths of that in a font of seven columns and nine rows, and
    // 1300 thousandths in any other, so the stroke of six rows is 6 x (8128 x 1286 / 1000) / 9 = 6 x 10452 / 9 = 6968
    // dots high, or 6 x 10566 / 9 = 7044.
    for (const auto& [columns, height] : {std::pair{7, 6968}, {9, 7044}}) {
        machine.write_file("nine.fnt", font_of_nine_rows(static_cast<char>(columns)));
        setup("FONTFILE = nine.fnt");
        // Written directly because sheet() gives a size of 2000 by 1000, too small for a text 8000
        // high.
        machine.write_file("sch/sheet.IPF", plot_file("N 0 G 8000 8000 6 M 100 100 0 I", "9000 9000"));
        const std::vector<PenStroke> strokes = read_hpgl(plot("/TP hpgl", ".plt"));
        ASSERT_EQ(strokes.size(), 1U) << columns;
        EXPECT_EQ(std::lround((strokes[0].to.y - strokes[0].from.y) * 1016), height) << columns;
    }
}

TEST_F(SheetDrawing, ADashAfterADotIsNotDrawnWithAFlashAperture) {
    machine.write_file("wheel.apr", "10 10 FLASH\n11 10 DRAW\n");
    sheet("N 0 C 10 L 2 U 0 0 D 200 0");
    const std::string film = plot("/TG gerber /Awheel.apr", ".ger");
    // The search begins at the first flash, so a D11 chosen before the dot cannot satisfy it. Both
    // apertures are 10 wide, and what tells them apart is their use: after flashing with D10 the
    // plot has to go back to D11 for the next dash.
    EXPECT_THAT(film.substr(film.find("D03")), HasSubstr("G54D11"));
    EXPECT_THAT(machine.files(), Contains("sch/sheet.rep"));
}

} // namespace
} // namespace quastell::test
