// What a job draws, as read back from its photoplot. Whether the shapes are right is for the picture tests.
#include "foundation/geom/point.h"
#include "postproc/nemet_fixture.h"
#include "support/dxf_reader.h"

#include <cmath>
#include <cstdio>
#include <map>

namespace quastell {

// Googletest finds this through the namespace of its argument, so it has to stand beside Box and
// not in the nested namespaces, where failures would print raw bytes.
void PrintTo(const Box& box, std::ostream* out) {
    *out << box.min.x << ',' << box.min.y << " to " << box.max.x << ',' << box.max.y;
}

namespace nemet {
namespace {

using namespace test;
using enum JobOption;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// A film of gerberx.drv in design units.
struct Film {
    // The diameter is that of the aperture selected at the time, in design units.
    std::vector<std::string> flashes; ///< "x:diameter"
    std::set<int> pens;
    // Moves and drawn lines both add their point, so a single track gives two.
    std::vector<Point> points; ///< the ends of the strokes

    explicit Film(const std::string& gerber) {
        // A design unit is 1/1200 inch, and rounding takes up what the conversion to inches lost.
        const auto units = [](double inches) { return static_cast<int>(std::lround(inches * 1200)); };
        std::map<int, int> apertures;
        int code = 0;
        std::istringstream lines(gerber);
        for (std::string line; std::getline(lines, line);) {
            double x = 0, y = 0;
            // Apertures are defined in inches, so one of 0.05 is noted as 60. The order of the
            // tests matters: definitions first, then lines with coordinates, and only what is left
            // may select an aperture.
            if (std::sscanf(line.c_str(), "%%ADD%dC,%lf", &code, &x) == 2) {
                apertures[code] = units(x);
            } else if (std::sscanf(line.c_str(), "X%lfY%lf", &x, &y) != 2) {
                std::sscanf(line.c_str(), "D%d", &code);
            } else if (line.find("D03") != std::string::npos) {
                // Coordinates come in millionths of an inch: 500000 is half an inch or 600 units.
                flashes.push_back(std::to_string(units(x / 1e6)) + ":" + std::to_string(apertures[code]));
            } else if (code != 0) {
                points.push_back({units(x / 1e6), units(y / 1e6)});
                pens.insert(apertures[code]);
            }
        }
    }

    Box box() const {
        // Starts from a real point and not from the origin, which would stretch the box. A film
        // without strokes makes at() throw, and flashes are not taken into account.
        Box all{points.at(0), points.at(0)};
        for (const Point p : points)
            all = all.including(p);
        return all;
    }
};

class Drawing : public NemetTest {
protected:
    std::vector<Film> films_of(const Board& board, const std::vector<plot_job>& jobs, const Answers& answers = {}) {
        // The design and its jobs must be in place before plotting, and finish comes before the
        // films are read. Each job leaves a file numbered by its place in the list, from board.g0
        // on.
        design(board);
        load_jobs(jobs);
        plot(photoplot, answers);
        finish();
        std::vector<Film> films;
        while (films.size() < jobs.size())
            films.emplace_back(machine.read_file("board.g" + std::to_string(films.size())));
        return films;
    }
};

/// Pad 1 is drilled and has another size on every side, 2 has no hole, and 3 is for vias. Layer 4 is a plane.
const Board pad_board{.technology =
                          "*TJ 8 *TC 6 *TT 0,20,0 *TV 0 0 3 *TV 1 1 0 *TD 1,40 *TD 3,20\n"
                          "*T0 1,30,30,60,30,10,0,0,0,0 *T1 1,40,40,80,40,10,0,0,0,0 *T2 1,45,45,90,45,10,0,0,0,0\n"
                          "*T1 2,35,35,70,35,10,0,0,0,0 *T2 2,35,35,70,35,10,0,0,0,0\n"
                          "*T0 3,24,24,48,24,10,0,0,0,0 *T1 3,24,24,48,24,10,0,0,0,0 *T2 3,24,24,48,24,10,0,0,0,0",
                      .pads = "S 1 P f X 100 Y 600 P 3 X 200 F 600\n"
                              "S 2 P 1 X 300 F 600 P 2 X 400 Z 600\n"
                              "E 3 V 0 P f X 500 O 600 V 1 I 8 X 600 O 600",
                      .layers = {"", "", "", ""}};

TEST_F(Drawing, TheOptionsChooseThePadsOfALayer) {
    // The last field, 5, shows only with the oversize option, where pad 2 grows from 70 to 82.
    // That is 6 units a side, or 5 thousandths of an inch.
    const auto job = [](LayerMask layers, std::initializer_list<JobOption> options) {
        return plot_job{0, layers, option_bits(options), 5};
    };
    // *T1 holds the sizes on top, *T2 those at the bottom and *T0 those between, hence 80, 90 and
    // 60 for pad 1. Y and Z flash pin 1 of a top and of a bottom part. Layers are masks, so 4 is
    // layer 3; the via at 600 is missing there because its type spans only positions 0 and 1,
    // which are layers 1 and 4. Mirroring takes x to 2400 - x.
    const struct {
        plot_job job;
        std::vector<std::string> flashes;
    } cases[] = {
        {job(1, {drilled_pads}), {"100:80", "200:80"}},
        {job(2, {drilled_pads, undrilled_pads}), {"100:90", "200:90", "400:70"}},
        {job(1, {via_pads}), {"500:48", "600:48"}},
        {job(4, {via_pads, drilled_pads}), {"100:60", "500:48"}},
        {job(0, {top_pin1_pads}), {"100:80"}},
        {job(0, {bottom_pin1_pads}), {"400:70"}},
        {job(1, {undrilled_pads, oversize}), {"300:82"}},
        {job(2, {drill_holes}), {"100:46", "200:46", "500:26"}},
        {job(2, {centre_marks}), {"100:16", "200:16", "500:8"}},
        {job(1, {undrilled_pads, mirror}), {"2100:70"}},
        // Clearances: round a pad with copper on the plane, and round the bare hole of one without.
        {job(8, {via_pads, drilled_pads, undrilled_pads, negative_planes}), {"100:80", "200:56", "500:68"}},
    };
    std::vector<plot_job> jobs;
    for (const auto& entry : cases)
        jobs.push_back(entry.job);
    const std::vector<Film> films = films_of(pad_board, jobs);
    for (std::size_t i = 0; i < films.size(); ++i)
        EXPECT_EQ(films[i].flashes, cases[i].flashes) << "job " << i;
    // The via at 600 is connected to the plane, so it is not in the flashes above. It is drawn in
    // strokes as wide as its isolation, 10.
    EXPECT_THAT(films.back().pens, ElementsAre(10)) << "the thermal relief of the connected via";
}

TEST_F(Drawing, AViaWithoutATypeHasItsPadOnEveryLayer) {
    Board board = pad_board;
    // V comes after the via and so too late for it. Without a type the via goes by its layer mask,
    // f, and not by a span.
    board.pads = "E 3 P f X 500 O 600 V 1";
    for (const Film& film : films_of(board, {copper_job(1), copper_job(2), copper_job(4)}))
        EXPECT_THAT(film.flashes, ElementsAre("500:48"));
}

TEST_F(Drawing, ASharpPadIsFilledWithAPenOfSomeWidth) {
    const std::vector<Film> films =
        films_of({.technology = "*T1 1,40,40,80,0,0,0,0,0,0 *T2 1,40,40,6,0,0,0,0,0,0", .pads = "S 1 P 3 X 600 F 600"},
                 {copper_job(1), copper_job(2)});
    // With a radius of 0 the corners are sharp, and no round flash can make them. The pen of 8
    // keeps half its width inside the edge, so its path ends at 600 - 40 + 4 = 564. The second pad
    // is only 6 wide, and the pen narrows to match.
    EXPECT_THAT(films[0].pens, ElementsAre(8));
    EXPECT_EQ(films[0].box(), (Box{{564, 564}, {636, 636}}));
    EXPECT_THAT(films[1].pens, ElementsAre(6));
}

TEST_F(Drawing, AssignedAperturesAreFlashedOnlyWithAWheelAndOnlyWhereTheyFit) {
    // One pad is flashed at half a turn, one at a right angle and one at 45 degrees. The first two
    // fit the lying and the standing aperture of each pair; the third fits neither and has to be
    // drawn.
    const Board board{.technology = "*TJ 2 *T1 1,60,60,60,0,10,21,22,0,0 *T2 1,30,30,60,30,10,0,0,23,24",
                      .pads = "S 1 P 3 I 2 X 600 H 11520 F 200 H 5760 F 400 H 2880 F 600"};
    const std::vector jobs = {copper_job(1), copper_job(2, {negative_planes}), copper_job(1, {oversize})};
    // The first run has no wheel loaded, so the numbers in the pad table must not be used, on the
    // copper layer or on the plane.
    for (const Film& film : films_of(board, jobs))
        EXPECT_THAT(film.flashes, IsEmpty());

    setup("GERBER = gerber.drv");
    machine.write_file("wheel.apr", "10 8 D\n");
    choose("APERREAD").type(keys::enter);
    // The films are not looked at this time; the files are searched directly for the aperture that
    // was selected at each flash.
    films_of(board, jobs);
    const auto flashed = [&](const std::string& name) {
        std::istringstream lines(machine.read_file(name));
        std::string selected, codes;
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("G54"))
                selected = line.substr(3, 3);
            else if (line.find("D03") != std::string::npos)
                codes += selected;
        return codes;
    };
    EXPECT_EQ(flashed("board.g0"), "D21D22");
    EXPECT_EQ(flashed("board.g1"), "D23D24");
    // The assigned apertures have the true size of the pad, so an oversized one cannot use them.
    EXPECT_EQ(flashed("board.g2"), "");
    EXPECT_THAT(machine.read_file("board.rep"), HasSubstr("Aperture list"));
}

TEST_F(Drawing, AWidthOfZeroSuspendsTracksAndAreasButOnlyInItsSection) {
    // Both a track and an area stand under the width of zero, so neither may leave a point on the
    // film.
    const std::string hidden = "C 0 U 0 0 D 900 900 Q 0 0 L K 0 0 K 900 0 K 0 900\n";
    plot_job thinned = copper_job(1, {oversize});
    // In units this takes 24 off each side, more than the half width of 15 that the visible track
    // has, so nothing of it remains.
    thinned.oversize = -20;
    const std::vector<Film> films = films_of({.layers = {hidden + "C 30 U 100 200 D 300 200 C 0", "U 5 5 D 9 9"}},
                                             {copper_job(1), thinned, copper_job(3)});
    EXPECT_THAT(films[0].points, ElementsAre(Point{100, 200}, Point{300, 200}));
    EXPECT_THAT(films[1].points, ElementsAre(Point{})) << "the one move that every film has";
    // The mask 3 puts both layers on one film. The first ends with a width of zero, yet the track
    // of the second is drawn, so each gives its two points.
    EXPECT_EQ(films[2].points.size(), 4u);
}

TEST_F(Drawing, AreasAreHatchedInTheirDirectionsAndEdged) {
    const std::string square = " L K 0 0 K 600 0 K 600 600 K 0 600";
    const std::vector<Film> films =
        films_of({.layers = {"C 20 Q 200 3" + square, "C 20 Q 5 2" + square}}, {copper_job(1), copper_job(2)});
    // Strokes stop at 10 and 590, half the line width of 20 inside the outline, so that the
    // hatching does not stick out.
    EXPECT_THAT(films[0].points,
                testing::IsSupersetOf({Point{10, 200}, {590, 200}, {400, 10}, {400, 590}, {600, 600}}));
    // Eight strokes have two ends each, and the edge takes five points because it comes back to
    // its first corner.
    EXPECT_EQ(films[0].points.size(), 8 * 2 + 5u);
    EXPECT_THAT(films[1].points, testing::Contains(Point{590, 5})) << "strokes that overlap need only one direction";
}

TEST_F(Drawing, SilkscreensHaveTheTextsThatTheJobAsksForInTheLineWidthOfTheDefinition) {
    // Each kind of text has a pen width of its own, from 11 to 14, so the pens on a film tell
    // which texts were drawn.
    const std::string records = "C 99 U 0 0 D 9 9 G 90 100 11\nM G 0 0 0 g\nG 90 100 12\nM c 0 0 0 c\nG 90 100 13\n"
                                "M A 0 0 0 a\nG 90 100 14\nM X 0 0 0 x";
    const auto silkscreen = [](JobOption texts) { return plot_job{.options = option_bits({silkscreen_a, texts})}; };
    const std::vector<Film> films =
        films_of({.layers = {records}, .silkscreen_a = records},
                 {silkscreen(general_texts), silkscreen(component_names), silkscreen(aliases), copper_job(1)});
    // The track of width 99 appears here with pen 10. Only the copper film keeps the 99, and it
    // has every text, including the kind that no silkscreen job here asks for.
    EXPECT_THAT(films[0].pens, ElementsAre(10, 11));
    EXPECT_THAT(films[1].pens, ElementsAre(10, 12));
    EXPECT_THAT(films[2].pens, ElementsAre(10, 13));
    EXPECT_THAT(films[3].pens, ElementsAre(11, 12, 13, 14, 99));
}

TEST_F(Drawing, TextsOfTheUndersideAreMirrorWritingInTheSamePlace) {
    // 0 lets the text run along x and 5760, a right angle, along y, so the mirror axis differs.
    for (const std::string angle : {"0", "5760"}) {
        const std::string text = "G 90 100 10\nM G 600 300 " + angle + " F7";
        const auto silkscreen = [](JobOption side) { return plot_job{.options = option_bits({side, general_texts})}; };
        const std::vector<Film> films =
            films_of({.layers = {text, text}, .silkscreen_b = text},
                     {copper_job(1), copper_job(2), silkscreen(silkscreen_b), silkscreen(silkscreen_c),
                      copper_job(1, {mirror}), copper_job(2, {mirror})});
        const auto reflected = [](std::vector<Point> points, int sum) {
            for (Point& p : points)
                p.x = sum - p.x;
            return points;
        };
        // Mirror writing must fill the same space. Two characters of 90 reach from 600 to 780, so
        // x becomes 1380 - x; upright, the text lies between 500 and 600 and x becomes 1100 - x.
        EXPECT_EQ(films[1].points, reflected(films[0].points, angle == "0" ? 600 + 780 : 500 + 600));
        EXPECT_EQ(films[2].points, films[0].points);
        EXPECT_EQ(films[3].points, films[1].points);
        // The mirror option reflects the whole film across the board's width of 2400, on top of
        // any mirror writing.
        EXPECT_EQ(films[4].points, reflected(films[0].points, 2400));
        EXPECT_EQ(films[5].points, reflected(films[1].points, 2400));
    }
}

TEST_F(Drawing, TheFrameStandsRoundTheBoard) {
    // The second reference point lies at 6001, one unit beyond the board, and has to be left out.
    const std::vector<Film> films = films_of({.size = "6000 3000", .pads = "B 1200 600 B 6001 0"},
                                             {{.options = option_bits({corner_marks})},
                                              {.options = option_bits({border})},
                                              {.pad_layers = 1, .options = option_bits({reference_marks})}});
    // The crosses are drawn first, so the corner marks are the last twelve points, three to a
    // corner. They stand 2 outside the board, with arms of 600 and 300, a tenth of each side.
    const std::vector<Point> corner_marks_drawn(films[0].points.end() - 12, films[0].points.end());
    EXPECT_THAT(corner_marks_drawn, testing::ElementsAreArray<Point>({{-2, 298},
                                                                      {-2, -2},
                                                                      {598, -2},
                                                                      {5402, -2},
                                                                      {6002, -2},
                                                                      {6002, 298},
                                                                      {6002, 2702},
                                                                      {6002, 3002},
                                                                      {5402, 3002},
                                                                      {598, 3002},
                                                                      {-2, 3002},
                                                                      {-2, 2702}}));
    const Box board{{0, 0}, {6000, 3000}};
    // No mark may touch the board, not even with a move of the pen.
    EXPECT_THAT(films[0].points, testing::Each(testing::Truly([&](Point p) { return !board.contains(p); })));
    EXPECT_THAT(films[0].points, testing::IsSupersetOf({Point{-450, -225}, {6450, 225}, {-225, 3000}})) << "crosses";
    EXPECT_THAT(films[1].points, testing::Contains(Point{2400, 1200})) << "the outline";
    // The mark reaches 120 each way from the point at 1200,600.
    EXPECT_EQ(films[2].box(), (Box{{1080, 480}, {1320, 720}})) << "only the reference point on the board is marked";
}

TEST_F(Drawing, TheTitleStandsBesideTheBoardWhenTheBoardIsAsTallAsIt) {
    // A title is 90 units a character of its longer text and 900 more, and its middle is level with the board's. The
    // margins of a DXF drawing are 500, and the second text stands 189 to the right of the first.
    const std::string long_text(30, 'B');
    const struct {
        std::string setup;
        // Both sides of the limit are tried: PCB Design has ten characters, so 10 * 90 + 900 =
        // 1800 just fits and 1799 does not. Its y of 950 is the margin of 500 plus half the board,
        // 900, less half the text, 450. A text set alone leaves the other one empty, so only one
        // title is expected.
        int board_height;
        std::vector<std::string> titles;
    } cases[] = {
        {"", 1800, {"Pelorin at 250,950", "PCB Design at 439,950"}},
        {"", 1799, {}},
        {"TEXTA = Top", 1800, {"Top at 250,1220"}},
        {"TEXTB = " + long_text, 3600, {long_text + " at 439,950"}},
        {"TEXTB = " + long_text, 3599, {}},
    };
    for (const auto& [setup_line, board_height, titles] : cases) {
        setup(setup_line);
        design({.size = "2400 " + std::to_string(board_height)});
        load_jobs({{.options = option_bits({corner_marks})}});
        choose("DXFS");
        answer({.scale = "100"}).type(keys::enter);
        finish();
        std::vector<std::string> upright;
        // Only text turned by 90 degrees belongs to a title. Coordinates are in inches and are
        // brought back to design units.
        for (const DxfEntity& entity : read_dxf(machine.read_file("board.dxf")))
            if (entity.kind == "TEXT" && std::lround(entity.degrees) == 90)
                upright.push_back(entity.name + " at " + std::to_string(std::lround(entity.points.at(0).x * 1200)) +
                                  "," + std::to_string(std::lround(entity.points.at(0).y * 1200)));
        EXPECT_EQ(upright, titles) << setup_line << ", board height " << board_height;
    }
}

TEST_F(Drawing, ADxfPadIsABlockOnlyAtItsTrueSizeAndPinOneHasItsCross) {
    // The pad reaches 60 back and 20 forward, so a wrong rotation shows. H 1920 is 30 degrees, and
    // Y makes it pin 1 of a top part.
    design({.technology = "*T1 1,60,20,40,20,0,0,0,0,0", .pads = "S 1 P 1 H 1920 X 600 Y 600"});
    // Entities expected when the pad is drawn with a pen and not inserted as a block: its path
    // goes to the far end and returns, with a circle at each stop.
    const std::vector<std::string> there_and_back = {"PAD_1 CIRCLE 0", "PAD_1 POLYLINE 0", "PAD_1 CIRCLE 0",
                                                     "PAD_1 POLYLINE 0", "PAD_1 CIRCLE 0"};
    // A block fits only the true size, so an oversize or a scale of 200 percent rules it out.
    // Mirroring keeps the size and needs just another angle, 180 - 30 = 150.
    const struct {
        plot_job job;
        std::string scale;
        std::vector<std::string> entities;
    } cases[] = {
        {copper_job(1, {top_pin1_pads}), "100", {"PAD_1 PADT_1 30", "PIN1_1 LINE 0", "PIN1_1 LINE 0"}},
        {copper_job(1, {mirror}), "100", {"PAD_1 PADT_1 150"}},
        {copper_job(1, {oversize}), "100", there_and_back},
        {copper_job(1), "200", there_and_back},
    };
    for (const auto& [job, scale, entities] : cases) {
        load_jobs({job});
        choose("DXFS");
        answer({.scale = scale}).type(keys::enter);
        finish();
        std::vector<std::string> seen;
        for (const DxfEntity& entity : read_dxf(machine.read_file("board.dxf")))
            seen.push_back(entity.layer + " " + (entity.name.empty() ? entity.kind : entity.name) + " " +
                           std::to_string(std::lround(entity.degrees)));
        EXPECT_EQ(seen, entities);
    }
}

} // namespace
} // namespace nemet
} // namespace quastell
