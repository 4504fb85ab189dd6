/*
 * Drives the shipped plotter drivers through their call contract and judges the files they
 * produce. Plot turns inches into device units, passes them in a parameter block and collects the
 * answers as a file. Scene sends the same strokes to a Plot and to an ideal bitmap, so that the
 * file, once read back, can be compared with what was meant. Other tests check exact commands,
 * entity lists or the limits on a single answer.
 */
#include "drivers/fixture.h"
#include "support/dxf_reader.h"
#include "support/plot_readers.h"
#include "support/process.h"

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <regex>
#include <set>
#include <sstream>

namespace quastell::drivers {
namespace {

using test::Bitmap;
using test::Spot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// The program's side of the contract, in inches.
class Plot {
public:
    // The query has to come first: dots() scales by the resolution in info_, and until it is
    // filled in every length would become 0.
    explicit Plot(std::unique_ptr<libdrv_handle> driver) : driver_(std::move(driver)) { query(); }

    // The returned span shows info_ itself, so the next query writes over it. The answer is not
    // part of the plot file.
    std::span<const std::uint8_t> query() {
        const platform::FarMapping mapping(info_);
        call(PlotOperation::query, {.bx = mapping.address().segment, .cx = mapping.address().offset});
        return info_;
    }

    void start() { send(PlotOperation::start); }

    // Hands over the collected file and leaves an empty one, so the same Plot can start another
    // sheet. The query in front means that each finished plot also has to withstand one before its
    // stop.
    std::string finish() {
        query();
        send(PlotOperation::stop);
        return std::exchange(file_, {});
    }

    void tool(int number, double width) {
        drv_block::tool_number.set(block, number);
        drv_block::tool_width.set(block, dots(width));
        send(PlotOperation::tool);
    }

    void move(Spot to) {
        send(PlotOperation::pen_up);
        go_to(to);
    }

    void draw(Spot to) {
        send(PlotOperation::pen_down);
        go_to(to);
    }

    void go_to(Spot to) {
        drv_block::x.set(block, dots(to.x));
        drv_block::y.set(block, dots(to.y));
        send(PlotOperation::go_to);
    }

    // The arc starts where the pen stands. The sweep is passed in whole degrees, rounded down:
    // 359.9 becomes 359, 0.1 becomes 0 and -0.1 becomes -1. The exact angle has to be found from
    // the centre and the two ends.
    void arc(Spot centre, Spot end, double degrees) {
        send(PlotOperation::pen_down);
        drv_block::arc_centre_x.set(block, dots(centre.x));
        drv_block::arc_centre_y.set(block, dots(centre.y));
        drv_block::arc_end_x.set(block, dots(end.x));
        drv_block::arc_end_y.set(block, dots(end.y));
        drv_block::arc_sweep_degrees.set(block, static_cast<int>(std::floor(degrees)));
        drv_block::arc_step_degrees.set(block, 10);
        send(PlotOperation::arc);
    }

    void flash(Spot at, std::string_view name = {}, int degrees = 0, double diameter = 0) {
        // The move must come before the name is copied, because its answers arrive in the same
        // output area and would overwrite the name.
        move(at);
        std::copy(name.begin(), name.end(), drv_block::output(block).begin());
        drv_block::flash_degrees.set(block, degrees);
        send(PlotOperation::flash, name.size(), dots(diameter));
    }

    void text(std::string words, double advance, double height, int degrees) {
        // The mapping includes the closing zero, which the count passed below leaves out. The text
        // goes where the pen stands.
        const platform::FarMapping mapping(std::span(words.data(), words.size() + 1));
        drv_block::text_width.set(block, dots(advance));
        drv_block::text_height.set(block, dots(height));
        drv_block::text_degrees.set(block, degrees);
        drv_block::text_segment.set(block, mapping.address().segment);
        drv_block::text_offset.set(block, mapping.address().offset);
        send(PlotOperation::text, words.size());
    }

    // Uses a block of its own instead of the shared one, and adds nothing to the file. The array
    // starts as zeros, so a name shorter than its field is ended by them.
    void layer(std::string_view name) {
        std::array<std::uint8_t, layer_block::size> bytes{};
        std::copy(name.begin(), name.end(), bytes.begin() + layer_block::name_offset);
        const platform::FarMapping mapping(bytes);
        call(PlotOperation::layer, {.cx = mapping.address().segment, .dx = mapping.address().offset});
    }

    /// Gives the bytes of the answer.
    std::string send(PlotOperation operation, std::size_t count = 0, int dx = 0) {
        // The count works both ways: it goes in as the length of a name or text, and comes back as
        // the number of answer bytes in the output area. It must be read again after the call.
        drv_block::count.set(block, count);
        const platform::FarAddress address = mapping_.address();
        call(operation, {.bx = address.segment, .cx = address.offset, .dx = static_cast<std::uint16_t>(dx)});
        const auto bytes = drv_block::output(block).first(drv_block::count.get(block));
        file_.append(bytes.begin(), bytes.end());
        return {bytes.begin(), bytes.end()};
    }

    DriverRegisters call(PlotOperation operation, DriverRegisters registers = {}) {
        return driver_->libdrv_call(static_cast<int>(operation), registers);
    }

    // Kept from call to call, so a field holds its last value until it is set or the driver
    // changes it. Tests also set fields here directly.
    std::array<std::uint8_t, drv_block::arc_size> block{};

private:
    // Rounds to the nearest device unit, and uses the horizontal resolution for both axes. At 1016
    // per inch, 0.05 inches is 50.8 and becomes 51.
    int dots(double inches) const { return static_cast<int>(std::lround(inches * drv_info::x_res.get(info_))); }

    std::unique_ptr<libdrv_handle> driver_;
    // Lasts as long as the Plot and refers to the block inside it, so a Plot has to stay where it
    // was built. The block must be declared before it.
    platform::FarMapping mapping_{block};
    std::array<std::uint8_t, drv_info::size> info_{};
    std::string file_;
};

constexpr test::View view = {{{0, 0}, {3, 2}}, 300};
// In device units at 1200 per inch, the two widths are exactly 12 and 60.
constexpr double thin = 0.01;
constexpr double wide = 0.05;

/// Draws on the device and, as it should come out, on a picture.
struct Scene {
    void tool(int number, double new_width) { plot.tool(number, width = new_width); }
    void move(Spot to) { plot.move(position = to); }

    void draw(Spot to) {
        plot.draw(to);
        ideal.draw_stroke(std::exchange(position, to), to, width);
    }

    // Turns the arm from the centre to the pen by the angle to find the end; positive angles run
    // counterclockwise. From 0.5,1.6 around 0.5,1.7, a turn of 180 degrees ends at 0.5,1.8.
    void arc(Spot centre, double degrees) {
        const double angle = degrees * std::numbers::pi / 180;
        const Spot arm = {position.x - centre.x, position.y - centre.y};
        const Spot end = {centre.x + arm.x * std::cos(angle) - arm.y * std::sin(angle),
                          centre.y + arm.x * std::sin(angle) + arm.y * std::cos(angle)};
        plot.arc(centre, end, degrees);
        ideal.draw_arc(std::exchange(position, end), centre, degrees, width);
    }

    void flash(Spot at) {
        plot.flash(position = at, {}, 0, width);
        // On the picture, a flash is a stroke of no length: a round dot as wide as the tool.
        ideal.draw_stroke(at, at, width);
    }

    void lines(int thin_tool, int wide_tool) {
        tool(thin_tool, thin);
        move({0.1, 0.1});
        draw({1.0, 0.1});
        draw({1.3, 0.4});
        tool(wide_tool, wide);
        // No move follows the change of tool, so the wide line must start where the thin one
        // ended.
        draw({2.9, 0.4});
        flash({2.0, 0.2});
        move({2.5, 0.2});
        // A line back to its own start must still leave a dot.
        draw({2.5, 0.2});
    }

    /// Slivers and nearly full circles have the same ends, and only the rough sweep tells them apart.
    void arcs(double y) {
        double x = 0.2;
        // The nine arcs start at 0.2 and are 0.32 apart, so the last centre is at 2.76 and its arc
        // still fits into the view, which is 3 wide.
        for (const double degrees : {90.0, -135.5, 180.0, 270.0, 360.0, -360.0, 359.9, 0.1, -0.1}) {
            move({x + 0.09, y + 0.05});
            arc({x, y}, degrees);
            x += 0.32;
        }
    }

    void everything(int thin_tool, int wide_tool) {
        lines(thin_tool, wide_tool);
        arcs(0.8);
        tool(thin_tool, thin);
        arcs(1.2);
        move({0.2, 1.6});
        draw({0.5, 1.6});
        // These two arcs follow the line without a move. The first ends at 0.5,1.8 and the second
        // at 0.45,1.85, where the last line begins.
        arc({0.5, 1.7}, 180);
        arc({0.5, 1.85}, -90);
        draw({0.1, 1.95});
    }

    void expect_picture(const Bitmap& seen) const {
        // Two nearly empty pictures would match, so there has to be enough ink before the
        // comparison means anything. It then runs both ways: no stroke may be lost and none added.
        ASSERT_GT(ideal.ink_count(), 5000);
        EXPECT_EQ(ideal.ink_missing_from(seen), 0);
        EXPECT_EQ(seen.ink_missing_from(ideal), 0);
    }

    // Stands first because the tests build a Scene from a Plot alone.
    Plot plot;
    Bitmap ideal{view};
    Spot position;
    double width = 0;
};

// Gives the whole text of each match, in order. Without a match the list is empty, and at(0) on it
// throws.
std::vector<std::string> matches(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    return {std::sregex_token_iterator(text.begin(), text.end(), expression), {}};
}

using Plotters = DriverTest;

TEST_F(Plotters, ReportTheirDevices) {
    const struct {
        const char* name;
        int resolution, tools, origin_x, origin_y, capabilities;
    } cases[] = {
        {"hpgl", 1016, 8, 0, 0, 1},
        {"gerber", 1000, 90, 0, 0, 0},
        {"gerberx", 1200, 0, -900, -500, 1},
        {"dxfpcb", 1200, 0, 0, 0, 7},
    };
    for (const auto& device : cases) {
        SCOPED_TRACE(device.name);
        Plot plot(shipped(device.name));
        const auto info = plot.query();
        EXPECT_EQ(drv_info::x_res.get(info), device.resolution);
        EXPECT_EQ(drv_info::y_res.get(info), device.resolution);
        EXPECT_EQ(drv_info::tool_count.get(info), device.tools);
        EXPECT_EQ(drv_info::origin_x.get(info), device.origin_x);
        EXPECT_EQ(drv_info::origin_y.get(info), device.origin_y);
        EXPECT_EQ(drv_info::capabilities.get(info), device.capabilities);
        const DriverRegisters version = plot.call(PlotOperation::version);
        // The version comes back in two registers: 4 in cx and 1 in dx make 401.
        EXPECT_EQ(version.cx * 100 + version.dx, 401);
    }
}

TEST_F(Plotters, GerbvSeesEveryFilmOfAnExtendedPhotoplot) {
    Scene scene{Plot(shipped("gerberx"))};
    // The second film shows whether state from the first is left in the driver. The ideal picture
    // gets the same strokes again, which does not change it.
    for (int film = 0; film < 2; ++film) {
        scene.plot.start();
        scene.everything(12, 60);
        const std::string file = scene.plot.finish();
        scene.expect_picture(test::render_gerber(file, view));
        // The scene returns to the thin tool after the wide one, yet each width may be defined
        // only once in a film. The second film has to define both again.
        EXPECT_THAT(matches(file, "%AD.*%"), ElementsAre("%ADD10C,0.010000*%", "%ADD11C,0.050000*%"));
        EXPECT_THAT(matches(file, R"(G5|G7[0-4]|G9|G0[123][^*]|M0[01])"), ElementsAre()) << "deprecated commands";
    }
}

TEST_F(Plotters, AFilmWithNothingOrAHairlineOnItIsStillAPhotoplot) {
    Plot plot(shipped("gerberx"));
    plot.start();
    EXPECT_EQ(test::render_gerber(plot.finish(), view).ink_count(), 0);

    plot.start();
    plot.tool(0, 0);
    plot.move({-0.75, -1 / 1200.0});
    plot.draw({54, 1});
    // The width of 0 comes out as one device unit, 1/1200 inch or 0.000833. Coordinates count
    // millionths of an inch, so one unit below zero is written as -833.
    EXPECT_THAT(plot.finish(), HasSubstr("C,0.000833*%\r\nD10*\r\nX-750000Y-833D02*\r\nX54000000Y1000000D01*\r\n"));
}

TEST_F(Plotters, ThePhotoplottedEndsOfARoundedArcLieOnOneCircle) {
    Plot plot(shipped("gerberx"));
    plot.start();
    plot.move({1.1, 1});
    // The start is 120 units from the centre and the end 122, so the two do not lie on one circle
    // around the given centre.
    plot.arc({1, 1}, {1, 1.1 + 2 / 1200.0}, 90);
    const std::string file = plot.finish();
    std::smatch arc;
    ASSERT_TRUE(std::regex_search(file, arc, std::regex(R"(G03\*\s+X1000000Y1101667I(-?\d+)J(-?\d+)D01)"))) << file;
    const double i = std::stod(arc[1]);
    const double j = std::stod(arc[2]);
    EXPECT_NEAR(std::hypot(i, j), std::hypot(100000 + i, 101667 - j), 2);
}

TEST_F(Plotters, GerbvSeesAWheelPhotoplotThroughTheShippedWheel) {
    const std::string wheel = test::read_host_file(test::shipped_path("DEFAULT.APR"));
    Scene scene{Plot(shipped("gerber"))};
    scene.plot.start();
    // Looks up the wheel positions for 10 and 50 thousandths of an inch, the widths that the scene
    // draws with.
    scene.lines(std::stoi(matches(wheel, R"(\d\d +10 G)").at(0)), std::stoi(matches(wheel, R"(\d\d +50 G)").at(0)));
    const std::string file = scene.plot.finish();
    // The file defines no widths itself, so it can only be rendered together with the wheel.
    EXPECT_THAT(file, Not(HasSubstr("%")));
    scene.expect_picture(test::render_wheel_gerber(file, wheel, view));
}

TEST_F(Plotters, Hp2xxSeesEverySheetOfAPenPlot) {
    Scene scene{Plot(shipped("hpgl"))};
    for (int sheet = 0; sheet < 2; ++sheet) {
        scene.plot.start();
        drv_block::speed.set(scene.plot.block, 20);
        EXPECT_EQ(scene.plot.send(PlotOperation::speed), "VS20;\r\n");
        scene.everything(1, 8);
        const std::string file = scene.plot.finish();
        // One width for each of the eight pens. The scene uses only the first and the last, so a
        // stroke with any other pen gets no width.
        scene.expect_picture(test::render_hpgl(file, view, {thin, 0, 0, 0, 0, 0, 0, wide}));
        EXPECT_THAT(file, testing::EndsWith("PU;SP0;\r\n"));
    }
}

TEST_F(Plotters, AQueryLiftsThePen) {
    Plot plot(shipped("hpgl"));
    plot.start();
    plot.move({1, 1});
    plot.draw({2, 1});
    plot.query();
    // Goes on without a pen command. If the pen were still down, this would draw a third stroke
    // from 2,1. At 1016 units per inch, 46 inches is 46736, more than a signed 16-bit number
    // holds.
    plot.go_to({46, 33});
    plot.draw({46, 32});
    const auto strokes = test::read_hpgl(plot.finish());
    ASSERT_EQ(strokes.size(), 2U);
    EXPECT_DOUBLE_EQ(strokes[1].from.x, 46);
}

TEST_F(Plotters, EzdxfSeesTheStrokesOfADrawing) {
    Scene scene{Plot(shipped("dxfpcb"))};
    scene.plot.start();
    scene.everything(1, 2);
    scene.tool(3, 5 / 1200.0);
    scene.arcs(1.45);
    scene.draw({2.9, 1.9});

    Bitmap seen(view);
    std::set<std::string> kinds;
    for (const test::DxfEntity& entity : test::read_dxf(scene.plot.finish())) {
        kinds.insert(entity.kind);
        Spot from = entity.points.at(0);
        // The first step goes from the first point to itself, so an entity with a single point
        // still leaves a dot.
        for (const Spot to : entity.points)
            seen.draw_stroke(std::exchange(from, to), to, entity.size);
    }
    scene.expect_picture(seen);
    // The set is sorted and free of duplicates: each of the four kinds must occur, and no other.
    EXPECT_THAT(kinds, ElementsAre("ARC", "INSERT", "LINE", "POLYLINE"));
}

TEST_F(Plotters, ADrawnTrackIsRoundAtItsEndsAndSharpCorners) {
    Plot plot(shipped("dxfpcb"));
    plot.start();
    plot.tool(1, wide);
    plot.move({1, 1});
    plot.draw({2, 1});
    plot.draw({3, 2});
    plot.draw({3, 3});
    plot.arc({4, 3}, {4, 4}, -90);
    plot.draw({5, 4});
    plot.arc({6, 4}, {6, 5}, -90);
    plot.move({8, 8});
    plot.draw({9, 8});
    plot.tool(2, 2 * wide);
    plot.draw({10, 8});
    plot.tool(3, 0.005);
    plot.draw({10, 9});
    plot.draw({11, 9});

    std::vector<std::string> seen;
    for (const test::DxfEntity& entity : test::read_dxf(plot.finish())) {
        std::ostringstream line;
        line << (entity.kind == "INSERT" ? entity.name : entity.kind) << ' ' << entity.size << ' '
             << entity.points.back().x << ',' << entity.points.back().y;
        seen.push_back(line.str());
    }
    // The bends of 45 degrees at 2,1 and 3,2 and the smooth joins of the first arc stay inside one
    // polyline. The right angle at 5,4 splits it with a circle. A new width starts with a circle
    // of its own at 9,8, while the track of 0.005 gets none, not even at its right angle.
    EXPECT_THAT(seen, ElementsAre("CIRCLE 0.05 1,1", "POLYLINE 0.05 5,4", "CIRCLE 0.05 5,4", "POLYLINE 0.05 6,5",
                                  "CIRCLE 0.05 6,5", "CIRCLE 0.05 8,8", "POLYLINE 0.05 9,8", "CIRCLE 0.05 9,8",
                                  "CIRCLE 0.1 9,8", "POLYLINE 0.1 10,8", "CIRCLE 0.1 10,8", "POLYLINE 0.005 11,9"));
}

TEST_F(Plotters, ADrawingContinuesTheHeadOfTheProgramWithLayersPadsAndTexts) {
    // Stands for the part of the file that the program writes itself, with the blocks that the
    // driver's inserts refer to. The plot is therefore not started, and its output is simply
    // appended.
    std::string head = "0\nSECTION\n2\nBLOCKS\n";
    for (const std::string block : {"CIRCLE", "PADT_12"})
        head += "0\nBLOCK\n8\n0\n2\n" + block + "\n70\n0\n10\n3\n20\n3\n0\nENDBLK\n8\n0\n";
    head += "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    Plot plot(shipped("dxfpcb"));
    plot.layer("TRACE_1");
    plot.tool(1, wide);
    plot.move({1, 1});
    plot.draw({2, 2});
    plot.layer("trace 2\n");
    // The layer changes while the pen is down. The old stroke is closed with a circle on its own
    // layer, and the new one continues from 2,2 on the next.
    plot.draw({3, 2});
    plot.layer("PAD_1");
    plot.flash({1.5, 2.5}, "PADT_12", 45);
    plot.query();
    // The literal is split because F would otherwise be read as part of the hexadecimal escape.
    plot.text("4\xE6"
              "F 5% ^\xF8",
              0.075, 0.1, 90);
    // A negative advance asks for mirrored text, and its angle then comes out with the opposite
    // sign.
    plot.text("BACK", -0.075, 0.1, 30);

    std::vector<std::string> seen;
    for (const test::DxfEntity& entity : test::read_dxf(head + plot.finish())) {
        std::ostringstream line;
        line << entity.kind << ' ' << entity.layer << " '" << entity.name << "' size " << entity.size << " turned "
             << entity.degrees << (entity.mirrored ? " mirrored" : "") << " to " << entity.points.back().x << ','
             << entity.points.back().y;
        seen.push_back(line.str());
    }
    EXPECT_THAT(seen, ElementsAre("INSERT TRACE_1 'CIRCLE' size 0.05 turned 0 to 1,1",
                                  "POLYLINE TRACE_1 '' size 0.05 turned 0 to 2,2",
                                  "INSERT TRACE_1 'CIRCLE' size 0.05 turned 0 to 2,2",
                                  "POLYLINE TRACE_2_ '' size 0.05 turned 0 to 3,2",
                                  "INSERT TRACE_2_ 'CIRCLE' size 0.05 turned 0 to 3,2",
                                  "INSERT PAD_1 'PADT_12' size 1 turned 45 to 1.5,2.5",
                                  "TEXT PAD_1 '4µF 5% ^°' size 0.1 turned 90 to 1.5,2.5",
                                  "TEXT PAD_1 'BACK' size 0.1 turned -30 mirrored to 1.5,2.5"));
}

TEST_F(Plotters, EveryAnswerIsWholeWhateverTheCall) {
    // The fixed seed repeats the same numbers on every run, so a failure can be reproduced.
    std::mt19937 random(1);
    for (const char* name : {"hpgl", "gerber", "gerberx", "dxfpcb"}) {
        Plot plot(shipped(name));
        plot.layer("A_LAYER_OF_19_SIGNS");
        for (int call = 0; call < 4000; ++call) {
            // Small arguments make degenerate arcs, large ones the longest numbers.
            const bool small = random() % 2 == 0;
            // Fills every four-byte field from x to the end of the block, with 0 to 2 or with any
            // 32-bit value.
            for (std::size_t offset = drv_block::x.offset; offset < drv_block::arc_size; offset += 4)
                Field<std::int32_t>{offset}.set(plot.block, small ? random() % 3 : random());
            const std::string answer = plot.send(static_cast<PlotOperation>(2 + random() % 9), random() % 600);
            // An answer is either empty or ends with a full line, and stays below 505 bytes. One
            // cut off in the middle of a command would lack the line ending.
            ASSERT_TRUE(answer.empty() || (answer.ends_with("\r\n") && answer.size() < 505)) << name << '\n' << answer;
        }
    }
}

TEST_F(Plotters, TheLongestTextLeavesADrawingReadable) {
    Plot plot(shipped("dxfpcb"));
    plot.start();
    plot.layer("A_LAYER_OF_19_SIGNS");
    for (const char character : {'W', '\xE6'}) {
        plot.move({-800, -800});
        // The far position, the mirrored advance and the angle of 359 make the numbers around the
        // text long as well, which leaves less room for the text itself.
        plot.text(std::string(drv_block::longest_text, character), -20, 0.001, 359);
    }
    const auto entities = test::read_dxf(plot.finish());
    ASSERT_EQ(entities.size(), 2U);
    EXPECT_THAT(entities[0].name, testing::StartsWith(std::string(200, 'W')));
    // The whole name has to consist of this sign, so a text may come out shorter but must not
    // break off inside one.
    EXPECT_THAT(entities[1].name, testing::MatchesRegex("(µ)+"));
}

} // namespace
} // namespace quastell::drivers
