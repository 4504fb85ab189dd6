/*
 * Plays drill output back and compares it with the board it came from. HoleField writes plot
 * records and the expected holes side by side; a scripted run turns the records into drill files
 * and a report; read_report tells which layers a file belongs to, and expect_file_to_hold checks
 * the positions that drill_with reads from it. Keys go to a scripted machine, so results are
 * looked at after finish() or inside then(). Other tests pin down number formats, report text,
 * faulty plot files, disk failures and the settings menu. Design units are 1200 to the inch.
 */
#include "foundation/support/files/output_file.h"
#include "postproc/design/ipf_reader.h"
#include "postproc/drill/excellon.h"
#include "postproc/nemet_fixture.h"
#include "support/plot_readers.h"
#include "support/process.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <random>

namespace quastell::test {
namespace {

using nemet::DrillSettings;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Works a file off as a drill machine would: for each tool its holes, in inches from the reference point.
std::vector<std::vector<Spot>> drill_with(const DrillSettings& settings, const std::string& file) {
    // Inches for one count of the last digit, or for 1 when numbers carry their own decimal point.
    // With three decimals in inches 1000 becomes 1.0; with two in millimetres 2540 is 25.4 mm,
    // again 1.0.
    const double unit = (settings.decimal_point ? 1 : std::pow(10, -settings.decimals)) / (settings.metric ? 25.4 : 1);
    std::vector<std::vector<Spot>> tools;
    // Outlives a change of tool, because a coordinate left out, or an incremental step, refers to
    // the last hole of the tool before.
    Spot head;
    std::istringstream lines(file.substr(file.find('\n') + 1));
    for (std::string line; std::getline(lines, line) && line != settings.end_string + '\r';) {
        if (line.front() == 'T') {
            tools.emplace_back();
            EXPECT_EQ(std::stoul(line.substr(1)), tools.size());
            continue;
        }
        for (const auto& [letter, axis] : {std::pair{'X', &head.x}, std::pair{'Y', &head.y}}) {
            if (line.front() != letter)
                continue;
            const std::size_t end = line.find_first_not_of("-.0123456789", 1);
            *axis = std::stod(line.substr(1, end - 1)) * unit + (settings.absolute ? 0 : *axis);
            line.erase(0, end);
        }
        EXPECT_EQ(line, "\r");
        // Before the first T line the index wraps round to a huge number and at() throws, so a
        // hole without a tool fails the test.
        tools.at(tools.size() - 1).push_back(head);
    }
    // The loop also stops when the lines run out, so this makes sure that the end string was there
    // and came last.
    EXPECT_THAT(file, EndsWith("\r\n" + settings.end_string + "\r\n"));
    return tools;
}

using HolesByDiameter = std::map<int, std::vector<Point>>;

/// A board with pads of three drill sizes and vias between all pairs of layers.
struct HoleField {
    static constexpr Point reference{1501, 907};
    // Indexed by pad number and repeated in the TD records below. Number 0 has no drill, so its
    // pads add no expected holes; 1 and 3 share a size, so their holes must end up under one tool.
    static constexpr int diameters[] = {0, 48, 20, 48, 33};

    Board board;
    std::map<std::string, HolesByDiameter> holes; ///< by the names of the layers, as "first..last"

    // Records and expected holes grow in the same order, so the holes of one diameter can be
    // compared one by one. Six layers make 16 via types, one through and 15 pairs, which uses up
    // the numbers 0 to 15; a plot file with V 16 is refused.
    explicit HoleField(int layers) {
        board.size = "3000 3000";
        board.layers.resize(layers);
        board.technology = "*TD 1,48\n*TD 2,20\n*TD 3,48\n*TD 4,33\n";
        board.pads = "B 1501 907\nP FF\nI F\n";
        const auto name = [&](int position) {
            return position == 0 ? "TOP" : position == layers - 1 ? "BOTTOM" : "Inner " + std::to_string(position);
        };
        const std::string through = "TOP.." + name(layers - 1);
        for (int number = 0; number <= 4; ++number)
            add('S', number, "FYZFF"[number], through);
        // Made apart from the pairs because a single layer has none. With more layers the loop
        // adds a second type for this span, and the holes of both must land in one file.
        add_vias(layers - 1, 0, through);
        for (int first = 0; first < layers; ++first)
            for (int last = first + 1; last < layers; ++last)
                add_vias(first, last, name(first) + ".." + name(last));
    }

private:
    void add_vias(int first, int last, const std::string& span) {
        board.technology += format_data("*TV %d %d %d\n", via_types_, first, last);
        board.pads += format_data("V %d\n", via_types_);
        add('E', 1 + via_types_++ % 4, 'O', span);
        add('E', 2, 'O', span);
    }

    /// Few places, so that holes share an axis with each other and with the reference point.
    void add(char number_record, int number, char record, const std::string& span) {
        board.pads += format_data("%c %d\n", number_record, number);
        for (int count = 0; count < 4; ++count) {
            // Steps from -2 to 1 keep x between 99 and 2202 and y between 21 and 1350, on the
            // board. Neither 701 nor 443 units is a whole thousandth of an inch, so the writer has
            // to round.
            const Point hole{reference.x + 701 * step(), reference.y + 443 * step()};
            board.pads += format_data("X %d\n%c %d\n", hole.x, record, hole.y);
            if (diameters[number] != 0)
                holes[span][diameters[number]].push_back(hole);
        }
    }

    int step() { return static_cast<int>(random_() % 4) - 2; }

    int via_types_ = 0;
    // Starts from the default seed, so a failure comes back with the same holes in the next run.
    std::minstd_rand random_;
};

// 128 mixes of switches and decimals times three numbers of digits make 384. The order is the same
// at each call, so files written in one loop can be checked in another.
std::vector<DrillSettings> every_setting() {
    std::vector<DrillSettings> all;
    for (int bits = 0; bits < 128; ++bits) {
        const auto bit = [bits](int number) { return (bits >> number & 1) != 0; };
        for (const int digits : {5, 6, 7})
            all.push_back({bit(0), bit(1), digits, bit(2) ? 2 : 3, bit(3), bit(4), bit(5), bit(6)});
    }
    return all;
}

/// The layers of each file, as "first..last", and its tools as diameters in inches with their hole counts.
struct ReportedFile {
    std::string layers;
    std::vector<std::pair<double, std::size_t>> tools;
};

// Relies on fixed columns and on the order of the report: the list of files comes first and the
// diameter tables follow in the same order, so the nth table belongs to the nth file.
std::vector<ReportedFile> read_report(const std::string& report) {
    std::vector<ReportedFile> files;
    std::size_t tables = 0;
    std::istringstream lines(report);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("     .d"))
            files.push_back({std::string(STRTRIM(line.substr(12, 10))) + ".." + STRTRIM(line.substr(26, 10))});
        else if (line.starts_with("***  Drill diameter table"))
            ++tables;
        else if (tables > 0 && line.size() > 26 && is_digit(line[7]))
            files.at(tables - 1)
                .tools.emplace_back(std::stod(line.substr(8)) / (line[21] == 'm' ? 25.4 : 1),
                                    std::stoul(line.substr(22)));
    }
    return files;
}

// Tools must come by rising diameter, as the map holds them, and the holes of a tool in drawing
// order.
void expect_file_to_hold(const std::string& file, const HolesByDiameter& wanted, const DrillSettings& settings) {
    // Rounding may cost half of the last digit, 0.0005 inch with three decimals; the small extra
    // covers binary fractions at an exact half. Incremental files get the same margin however many
    // steps they add up, so errors must not pile up.
    const double half_a_digit = 0.5001 * std::pow(10, -settings.decimals) / (settings.metric ? 25.4 : 1);
    const std::vector<std::vector<Spot>> tools = drill_with(settings, file);
    ASSERT_EQ(tools.size(), wanted.size());
    for (auto drilled = tools.begin(); const auto& [diameter, holes] : wanted) {
        ASSERT_EQ(drilled->size(), holes.size());
        for (std::size_t hole = 0; hole < holes.size(); ++hole) {
            const Point offset = holes[hole] - HoleField::reference;
            ASSERT_NEAR((*drilled)[hole].x, offset.x / 1200.0, half_a_digit) << diameter << ", hole " << hole;
            ASSERT_NEAR((*drilled)[hole].y, offset.y / 1200.0, half_a_digit) << diameter << ", hole " << hole;
        }
        ++drilled;
    }
}

class DrillFiles : public NemetTest {
protected:
    // One setting per line, in the order the program reads them. The settings are copied into the
    // callback because it may run after load() has returned, when a caller's temporary is gone.
    void load(const DrillSettings& settings) {
        machine.then([this, settings] {
            machine.write_file("set.drs", format_data("%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%d\r\n%s\r\n%s\r\n%d\r\n%d\r\n",
                                                      +settings.metric, settings.digits, settings.decimals,
                                                      +settings.leading_zeros, +settings.absolute,
                                                      +settings.decimal_point, settings.start_string,
                                                      settings.end_string, +settings.iso_code, +settings.skip));
        });
        machine.type(".dl\r");
    }

    void drill() { machine.type(".dm\r"); }

    void drill_and_fail() {
        machine.type(".dm");
        acknowledge_failure();
    }

    std::string drill_file(std::size_t index) const { return machine.read_file("board.d" + std::to_string(index)); }

    void expect_files_to_hold(const HoleField& field, const DrillSettings& settings) const {
        const std::vector<ReportedFile> files = read_report(machine.read_file("board.rep"));
        ASSERT_EQ(made().size(), files.size() + 1);
        auto undrilled = field.holes;
        for (std::size_t index = 0; index < files.size(); ++index) {
            // Taken out of the map, so a second file for the same layers finds nothing, and a span
            // without a file is still there at the end.
            const auto wanted = undrilled.extract(files[index].layers);
            ASSERT_TRUE(wanted) << files[index].layers;
            expect_file_to_hold(drill_file(index), wanted.mapped(), settings);
            ASSERT_EQ(files[index].tools.size(), wanted.mapped().size());
            std::size_t tool = 0;
            for (const auto& [diameter, holes] : wanted.mapped()) {
                EXPECT_NEAR(files[index].tools[tool].first, diameter / 1200.0, 0.00051);
                EXPECT_EQ(files[index].tools[tool++].second, holes.size());
            }
        }
        EXPECT_THAT(undrilled, IsEmpty());
    }
};

class EveryStack : public DrillFiles, public testing::WithParamInterface<int> {};

TEST_P(EveryStack, HasEveryHoleOnceAndInPlaceWithEverySetting) {
    const HoleField field(GetParam());
    design(field.board);
    // Differs from the defaults in units, digits, kind of coordinates and end string, so that a
    // setting lost between file and writer shows.
    const DrillSettings unusual{.metric = true, .digits = 7, .absolute = false, .end_string = "M30"};
    load(unusual);
    drill();
    finish();
    expect_files_to_hold(field, unusual);

    // The same files with all the other settings, which would take too long through the menus.
    RecordingHost host;
    Dialogs dialogs(host);
    nemet::ipf_reader reader(dialogs);
    ASSERT_TRUE(reader.open_ipf("board"));
    const nemet::PadSection& pads = *reader.pad_section();
    const nemet::DrillGroups groups(pads, reader.tech());
    const std::vector<nemet::DrillSpan> spans = nemet::drill_spans(pads, reader.tech());
    const std::vector<ReportedFile> files = read_report(machine.read_file("board.rep"));
    for (std::size_t index = 0; index < spans.size(); ++index) {
        const std::vector<nemet::DrillTool> tools = nemet::tools_of(spans[index], pads, groups);
        OutputFile file = *OutputFile::create("holes", FileMode::binary);
        // The 384 files go one after another into a single one, and are told apart below by the %
        // they start with. The very first % is dropped there, or the first piece would be empty.
        for (const DrillSettings& settings : every_setting())
            nemet::ExcellonWriter(file, settings, HoleField::reference).write_drill_file(tools);
        ASSERT_TRUE(file.close());
        std::istringstream all(machine.read_file("holes").substr(1));
        for (const DrillSettings& settings : every_setting()) {
            std::string one;
            std::getline(all, one, '%');
            // An ASSERT in the helper only returns to this loop; the wrapper ends the test at the
            // first bad file.
            ASSERT_NO_FATAL_FAILURE(expect_file_to_hold(one, field.holes.at(files.at(index).layers), settings)) << one;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layers, EveryStack, testing::Values(1, 2, 3, 4, 6));

// Less the reference point, the holes lie at 1.000,2.000 inches, then twice at 1.000,3.000, then
// at -0.008,3.000, as 90 - 100 is -10 units. An axis that stays the same is skipped, but a
// repeated hole gets both, or its line would be empty. Incrementally the last step is 90 - 1300 =
// -1210 units, -1.008 inches.
TEST(ExcellonWriter, WritesCoordinatesInTheChosenFormat) {
    const struct {
        DrillSettings settings;
        std::string_view holes;
    } cases[] = {
        {{}, "X01000Y02000 Y03000 X01000Y03000 X-00008 "},
        {{.skip = false}, "X01000Y02000 X01000Y03000 X01000Y03000 X-00008Y03000 "},
        {{.metric = true, .decimals = 2}, "X02540Y05080 Y07620 X02540Y07620 X-00021 "},
        {{.digits = 7, .absolute = false}, "X0001000Y0002000 Y0001000 X0000000Y0000000 X-0001008 "},
        {{.leading_zeros = false}, "X1000Y2000 Y3000 X1000Y3000 X-8 "},
        {{.decimal_point = true}, "X01.000Y02.000 Y03.000 X01.000Y03.000 X-00.008 "},
        {{.leading_zeros = false, .decimal_point = true}, "X1.000Y2.000 Y3.000 X1.000Y3.000 X-0.008 "},
    };
    platform::ScriptedMachine machine;
    const nemet::DrillTool tool{.holes = {{1300, 2400}, {1300, 3600}, {1300, 3600}, {90, 3600}}};
    for (const auto& [settings, holes] : cases) {
        OutputFile file = *OutputFile::create("holes", FileMode::binary);
        nemet::ExcellonWriter(file, settings, {100, 0}).write_drill_file({&tool, 1});
        ASSERT_TRUE(file.close());
        std::string expected = "%\r\nT01\r\n";
        for (const char c : holes)
            expected += c == ' ' ? "\r\n" : std::string(1, c);
        EXPECT_EQ(machine.read_file("holes"), expected + "M00\r\n");
    }
}

// A step of 7 units is 0.00583 inch. Rounded alone to 0.006, a thousand steps would end at 6.000;
// the right end is 7000 / 1200 = 5.833, so later steps must make up for earlier rounding.
TEST_F(DrillFiles, IncrementalStepsDoNotDrift) {
    Board board{.size = "8000 1200", .technology = "*TD 1,24", .pads = "S 1 P 3"};
    for (int hole = 1; hole <= 1000; ++hole)
        board.pads += format_data(" X %d F 600", 7 * hole);
    design(board);
    load({.absolute = false});
    drill();
    finish();
    EXPECT_NEAR(drill_with({.absolute = false}, drill_file(0)).at(0).back().x, 5.833, 1e-9);
    EXPECT_THAT(machine.read_file("board.rep"), HasSubstr("0.020\"    1000"));
}

// Type 2 has no vias and gets no file. The others come as types 1, 3, 0, not by number. The count
// behind the layers is of vias only: the F pad is in the diameter table of .d1 but not in its (
// 1).
TEST_F(DrillFiles, ReportNamesTheSettingsTheSpansInTheirOrderAndTheTools) {
    design({.technology = "*TD 1,40 *TD 2,20 *TV 0 1 2 *TV 1 2 3 *TV 2 0 1 *TV 3 0 3",
            .pads = "S 1 P F X 0 F 0 E 2 V 0 O 12 V 1 O 24 O 36 V 3 O 48",
            .layers = {"", "", "", ""}});
    setup("UNITS = 2");
    drill();
    finish();
    EXPECT_EQ(machine.read_file("board.rep"),
              "\r\n***  EXCELLON DRILL FILE GENERATION  ***\r\n\r\nDrill file for drawing: board\r\n\r\n\r\n"
              "***  Drill file settings\r\n\r\n"
              "Coord format   : NNDDD\r\nUnits          : METRIC\r\n                 (Absolute)\r\n"
              "Leading zero's : ON\r\nExpanded mode  : OFF\r\nStart string   : %\r\nEnd string     : M00\r\n"
              "Output format  : ISO (ASCII)\r\n\r\n\r\n"
              "***  Drill files / layer pairs\r\n\r\n     File            Layers          Via's\r\n"
              "     .d0  :    Inner 2 .. BOTTOM     (  2)\r\n"
              "     .d1  :        TOP .. BOTTOM     (  1)\r\n"
              "     .d2  :    Inner 1 .. Inner 2    (  1)\r\n\r\n\r\n"
              "***  Drill diameter table. File: board.d0\r\n\r\n     Tool       Diam      Holes\r\n"
              "       1       0.42 mm       2\r\n\r\n\r\n"
              "***  Drill diameter table. File: board.d1\r\n\r\n     Tool       Diam      Holes\r\n"
              "       1       0.42 mm       1\r\n       2       0.85 mm       1\r\n\r\n\r\n"
              "***  Drill diameter table. File: board.d2\r\n\r\n     Tool       Diam      Holes\r\n"
              "       1       0.42 mm       1\r\n\r\n\r\n\x1a");
}

// The reference at -120 puts x = 0 at 0.100 inch. The O at 24 comes before any V and is drilled in
// both files, as Y00020, but the report counts it in neither: its two (  1) are the O at 36 and at
// 48. Type 1 goes to layer 31, beyond the four there are, and is reported down to BOTTOM.
TEST_F(DrillFiles, HolesBeforeAnyNumberMaskOrViaTypeAreDrilled) {
    design({.technology = "*TD 0,24 *TV 0 0 1 *TV 1 0 31",
            .pads = "B -120 0 X 0 F 12 O 24 Q V 0 O 36 V 1 O 48",
            .layers = {"", "", "", ""}});
    drill();
    finish();
    EXPECT_EQ(drill_file(0), "%\r\nT01\r\nX00100Y00020\r\nY00030\r\nM00\r\n");
    EXPECT_EQ(drill_file(1), "%\r\nT01\r\nX00100Y00010\r\nY00020\r\nY00040\r\nM00\r\n");
    EXPECT_THAT(machine.read_file("board.rep"), ContainsRegex("Inner 1 +\\(  1\\).*BOTTOM +\\(  1\\)"));
    EXPECT_THAT(machine.output(), HasSubstr("passed over: 'Q'."));
}

// 4800 units are 4 inches, 04000 in five digits, but 101.6 mm needs the six of 101600. Dropping a
// digit would move the hole.
TEST_F(DrillFiles, CoordinateBeyondItsDigitsIsWrittenWholeWithAWarning) {
    design({.size = "6000 1200", .technology = "*TD 1,24", .pads = "S 1 P 3 X 4800 F 1200"});
    drill();
    machine.then([&] { EXPECT_THAT(machine.output(), Not(HasSubstr("use more digits"))); });
    load({.metric = true});
    drill();
    finish();
    EXPECT_THAT(drill_file(0), HasSubstr("X101600Y25400"));
    EXPECT_THAT(machine.output(), HasSubstr("use more digits"));
}

TEST_F(DrillFiles, FaultyPlotFileEndsTheRunBeforeAnyFileIsMade) {
    const auto with_pads = [](std::string pads) {
        return Board{.technology = "*TD 1,24 *TV 1 2 3", .pads = "S 1 P 3 " + pads}.plot_file();
    };
    // The last two cases cut this file. Broken off ahead of N 1 it counts as incomplete; cut ahead
    // of N 0 and closed with N -1 it is complained of only for its missing pads.
    const std::string sound = with_pads("X 5 F 5");
    const std::pair<std::string, std::string_view> cases[] = {
        {with_pads("X 5 F 5 B 9 9"), "one reference point"},
        {with_pads("B 8 8 B 9 9"), "one reference point"},
        {with_pads("S 257"), "pad number outside"},
        {with_pads("V 16"), "via type outside"},
        {with_pads("E 1 V 1 O 5"), "lacks the layers of this via type: 1"},
        {sound.substr(0, sound.find("N 1\n")), "incomplete"},
        {sound.substr(0, sound.find("N 0\n")) + "N -1\n", "lacks its pads"},
    };
    for (const auto& [plot_file, complaint] : cases) {
        machine.write_file("board.ipf", plot_file);
        machine.clear_output();
        drill_and_fail();
        finish();
        EXPECT_THAT(machine.output(), HasSubstr(complaint));
        EXPECT_THAT(machine.output(), HasSubstr("The run is not complete"));
        EXPECT_THAT(made(), IsEmpty()) << complaint;
    }
}

// The step fails after working the given number of times. The table shows the order of a run: the
// report is created first but written last. So a failing second create leaves only rep, and a
// failing third write leaves d0 and d1 without it.
TEST_F(DrillFiles, FailureOfTheDiskFailsTheRunAndLeavesNoPartOfAFile) {
    using enum platform::DiskStep;
    const struct {
        platform::DiskStep step;
        int skipped;
        std::vector<std::string> left;
    } cases[] = {
        {create, 0, {}},           {create, 1, {"rep"}},      {create, 2, {"d0", "rep"}},
        {write, 1, {"d0", "rep"}}, {close, 1, {"d0", "rep"}}, {write, 2, {"d0", "d1"}},
    };
    design({.technology = "*TD 1,24 *TV 0 0 1", .pads = "S 1 E 1 P F V 0 X 5 F 5 O 90", .layers = {"", "", "", ""}});
    for (const auto& [step, skipped, left] : cases) {
        machine.clear_output();
        machine.fail(step, skipped);
        drill_and_fail();
        finish();
        EXPECT_THAT(machine.output(), HasSubstr("The run is not complete"));
        EXPECT_EQ(made(), left);
        for (const std::string& extension : made())
            std::filesystem::remove("board." + extension);
    }
}

TEST_F(DrillFiles, GerbvSeesEveryHoleInTheMiddleOfItsPad) {
    Board board{.technology = "*TD 1,24 *T1 1,18,18,36,18,0,0,0,0,0 *TD 2,48 *T1 2,30,30,60,30,0,0,0,0,0 *TV 0 0 1",
                .pads = "P 3 V 0"};
    for (int pad = 0; pad < 20; ++pad)
        board.pads += format_data(pad % 2 == 0 ? " E 1 X %d O %d" : " S 2 X %d F %d", 151 + pad / 2 * 223,
                                  100 + pad % 2 * 500 + pad / 6 * 131);
    design(board);
    load_jobs({copper_job(1)});
    plot(photoplot);
    drill();
    finish();

    // The header is what a board house makes of the report.
    EXPECT_THAT(machine.read_file("board.rep"), ContainsRegex("1 +0.020\" +10.*2 +0.040\" +10"));
    // The drill file numbers its tools but gives no sizes, so the header supplies them; the % that
    // opens the drill file ends that header.
    machine.write_file("holes.drl", "M48\r\nINCH,LZ\r\nT01C0.020\r\nT02C0.040\r\n" + drill_file(0));
    ASSERT_EQ(run_command({{"gerbv", "-x", "rs274x", "-o", "holes.gbr", "holes.drl"}}).exit_code, 0);
    const View view{{{0, 0}, {2, 1}}, 600};
    const Bitmap holes = render_gerber(machine.read_file("holes.gbr"), view);
    EXPECT_EQ(holes.islands(), 20);
    const Bitmap film = render_gerber(machine.read_file("board.g0"), view);
    // No hole may reach outside its pad, and no film may lie more than 4 pixels from a hole, the
    // ring of 3 and one to spare. A hole off the middle would widen the ring on one side.
    EXPECT_EQ(holes.ink_missing_from(film, 0), 0);
    EXPECT_EQ(film.ink_missing_from(holes, 4), 0) << "a ring of 5 mils is 3 pixels wide";
}

using DrillMenu = DrillFiles;

constexpr ScreenArea status_window{.row = 3, .column = 40, .height = 10, .width = 38};

// The i key also changes the decimals, to 2 for millimetres and back to 3 for inches, so Enter
// alone after the digits gives NNNNN.DD. The start string is cut to 15 characters, here with a
// blank at the end that shows in the file.
TEST_F(DrillMenu, ShowsEveryChangeAndKeepsItInAFile) {
    machine.type(".did7\r\rpazxtfM48 and a long tail\reM30\r").then([&] {
        EXPECT_EQ(text_in(machine, status_window), "             Drill files\n"
                                                   " Number format  : NNNNN.DD\n"
                                                   " Units          : millimetres\n"
                                                   "                  (incremental)\n"
                                                   " Zeros in front : off\n"
                                                   " X and Y always : ON\n"
                                                   " First line     : M48 and a long\n"
                                                   " End line       : M30\n"
                                                   "\n"
                                                   " Tape code      : EIA");
    });
    machine.type("wmine.x\r").then([&] {
        EXPECT_EQ(machine.read_file("mine.drs"), "1\r\n7\r\n2\r\n0\r\n0\r\n1\r\nM48 and a long \r\nM30\r\n0\r\n0\r\n");
    });
    machine.type("isy.").then([&] { EXPECT_THAT(machine, Not(Shows("Number format"))); });
    finish();
    EXPECT_THAT(machine.read_file("mine.drs"), testing::StartsWith("0\r\n7\r\n3\r\n"));
}

// A file is taken whole or not at all: one number out of range leaves its valid millimetres unused
// too. Lines missing at the end read as 0, and the end string is cut to 14 characters. 65542 is
// 65536 + 6 and must not pass as 6 by losing its upper bits.
TEST_F(DrillMenu, LoadsOnlySettingsWithinTheirRanges) {
    const std::string defaults = "0\r\n5\r\n3\r\n1\r\n1\r\n0\r\n%\r\nM00\r\n1\r\n1\r\n";
    const struct {
        std::string file, result;
    } cases[] = {
        {"1\n6\n2\n0\n0\n1\n\n123456789012345", "1\r\n6\r\n2\r\n0\r\n0\r\n1\r\n\r\n12345678901234\r\n0\r\n0\r\n"},
        {"1\n8\n2\n0\n0\n1\n%\nM30\n1\n1\n", defaults},
        {"1\n65542\n2\n0\n0\n1\n%\nM30\n1\n1\n", defaults},
        {"1\n6\n4\n0\n0\n1\n%\nM30\n1\n1\n", defaults},
        {"1\n6\n2\n0\n0\n1\n%\nM30\n1\n2\n", defaults},
        {"", defaults},
    };
    for (const auto& [file, result] : cases) {
        machine.write_file("set.drs", file);
        machine.type(".dl\r");
        if (result == defaults)
            machine.then([&] { EXPECT_THAT(machine, Shows("Not loaded")); }).type(keys::enter);
        // Saving brings out what the program holds. A refused file has still given its name, so
        // the defaults overwrite it.
        machine.type("sy");
        finish();
        EXPECT_EQ(machine.read_file("set.drs"), result) << file;
    }
}

TEST_F(DrillMenu, TheListOfSettingsFilesStartsAtTheOneInUse) {
    machine.write_file("a.drs", "0\n5\n3\n1\n1\n0\nfrom a\nM30\n1\n1\n");
    machine.write_file("b.drs", "0\n5\n3\n1\n1\n0\nfrom b\nM30\n1\n1\n");
    machine.type(".dl" + keys::down + keys::enter + "l" + keys::enter);
    machine.then([&] { EXPECT_THAT(machine, Shows("First line     : from b")); });
    finish();
}

// With no file loaded, s saves under an empty name and makes .drs; the failed w leaves nothing
// behind.
TEST_F(DrillMenu, SaysWhenThereIsNothingToLoadOrNowhereToSave) {
    machine.type(".dl").then([&] { EXPECT_THAT(machine, Shows("No drill settings")); });
    machine.type("sywnowhere/set\r").then([&] { EXPECT_THAT(machine, Shows("Cannot write this file")); });
    machine.type(keys::enter);
    finish();
    EXPECT_THAT(machine.files(), ElementsAre(".drs", "PELOR.SET", "board.ipf"));
}

} // namespace
} // namespace quastell::test
