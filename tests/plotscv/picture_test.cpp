// The same sheet on all three devices, as outside readers see it.
#include "plotscv/plotscv_fixture.h"
#include "support/plot_readers.h"
#include "support/process.h"

#include <functional>

namespace quastell::test {
namespace {

constexpr int dpi = 360;
// In inches, close to the 10 dots at 1016 to the inch by which a pen plot is shifted.
constexpr double margin = 0.01;

/// Moves every dot to where `map` puts its place relative to the lower left corner of the ink.
Bitmap redrawn(const Bitmap& picture, const View& view, const std::function<Spot(Spot, const Area&)>& map) {
    // Measuring from the corner of the ink cancels the different margins and offsets of the
    // devices, so that the pictures can be laid over each other.
    const Area ink = picture.ink_bounds();
    Bitmap result(view);
    for (int row = 0; row < picture.height(); ++row) {
        for (int column = 0; column < picture.width(); ++column) {
            if (!picture.at(column, row))
                continue;
            const Spot spot = picture.centre_of(column, row);
            const Spot to = map({spot.x - ink.low.x, spot.y - ink.low.y}, ink);
            // Row 0 is the top of a bitmap while y grows upwards, hence the count from the last
            // row.
            result.set(static_cast<int>(to.x * dpi), result.height() - 1 - static_cast<int>(to.y * dpi));
        }
    }
    return result;
}

Spot upright(Spot spot, const Area&) {
    return spot;
}

// Undoes the turn of pen plots and films. The width of the turned ink is the height of the upright
// sheet, so a spot at 0,0 goes back to the upper left corner.
Spot turned_right(Spot spot, const Area& ink) {
    return {spot.y, ink.width() - spot.x};
}

// Prints are turned the other way, so their upper left corner goes back to 0,0.
Spot turned_left(Spot spot, const Area& ink) {
    return {ink.height() - spot.y, spot.x};
}

class SheetPicture : public PlotscvTest {};

TEST_F(SheetPicture, TheExampleIsTheSameOnEveryDeviceUprightAndTurned) {
    machine.write_file("sch/sheet.sch", read_host_file(source_path("examples/schematic/sch/counter.sch")));
    machine.write_file("SCAVO.SET", read_host_file(source_path("examples/schematic/SCAVO.SET")));
    // Removes the fixture's own plot file, so that the one read below has to come from scvipf.
    std::remove("sch/sheet.IPF");
    ASSERT_EQ(run_command({{program_path("scvipf"), "sheet"}}).exit_code, 0);

    // Dashes are measured in the dots of each device, so they are made solid here.
    std::string records = machine.read_file("sch/sheet.IPF");
    // Each style is replaced until none is left, which ends because the new text holds none of the
    // three. The equal lengths keep the rest of the file in place.
    for (const std::string_view style : {"L 1 ", "L 2 ", "L 3 "})
        for (std::size_t at; (at = records.find(style)) != std::string::npos;)
            records.replace(at, style.size(), "L 0 ");
    machine.write_file("sch/sheet.IPF", records);

    // Each device rounds the width of a character to its own dots, so the end of a long text strays a little.
    constexpr int tolerance = 4;
    constexpr int most_stray_dots = 100;
    const View view{{{0, 0}, {4.3, 4.3}}, dpi};
    // As large as the other view, 4.3 by 4.3 inches, but shifted to where the film's ink lies.
    const View film{{{-0.8, -0.5}, {3.5, 3.8}}, dpi};
    const auto pen = [&](const std::string& turn) {
        // HPGL names a pen by number and not by width, so the reader is told the 0.006 inch of the
        // pen in pens.def.
        return render_hpgl(plot("/TP hpgl /Z40 " + turn, ".plt"), view, {0.006});
    };
    const auto photo = [&](const std::string& turn) {
        return render_gerber(plot("/TG gerberx /Z40 " + turn, ".ger"), film);
    };
    const auto print = [&](const std::string& turn) { return render_escp2(plot("/TD escp2 /Z40 " + turn, ".prn")); };

    const Bitmap model = redrawn(pen("/Cn"), view, upright);
    // Guards the comparisons below, since two empty pictures would agree.
    ASSERT_GT(model.ink_count(), 30'000);
    const std::pair<const char*, Bitmap> pictures[] = {
        {"pen, turned", redrawn(pen("/Cy"), view, turned_right)},    {"film", redrawn(photo("/Cn"), view, upright)},
        {"film, turned", redrawn(photo("/Cy"), view, turned_right)}, {"print", redrawn(print("/Cn"), view, upright)},
        {"print, turned", redrawn(print("/Cy"), view, turned_left)},
    };
    for (const auto& [name, picture] : pictures) {
        // Ink missing from the model is something drawn too much, and ink missing from the picture
        // is something lost, so both directions are needed.
        EXPECT_LT(picture.ink_missing_from(model, tolerance), most_stray_dots) << name;
        EXPECT_LT(model.ink_missing_from(picture, tolerance), most_stray_dots) << name;
    }
}

TEST_F(SheetPicture, AWideLineHasSquareEndsAndBevelledCornersAndNoHoles) {
    sheet("N 0 C 100 U 200 200 D 700 200 D 700 700 D 200 700 D 200 200 U 1000 200 D 1500 200");
    const Bitmap picture = render_hpgl(plot("/TP hpgl", ".plt"), {{{0, 0}, {2, 1}}, dpi}, {0.006});
    const auto inked = [&](double x, double y) { return picture.inked({x + margin, y + margin}); };
    // The steps of 0.002 inch are finer than a dot of 1 / 360, so no row of dots across the line
    // is skipped.
    for (double y = 0.155; y < 0.246; y += 0.002)
        EXPECT_TRUE(inked(1.003, y) && inked(1.25, y) && inked(1.497, y)) << y;
    EXPECT_FALSE(inked(0.99, 0.2) || inked(1.51, 0.2) || inked(1.25, 0.256) || inked(0.45, 0.45));
    // The line is 0.1 inch wide, so the bevel at 0.7,0.7 runs from 0.75,0.7 to 0.7,0.75, where x +
    // y is 1.45. The spot 0.72,0.72 adds up to 1.44 and is inside; 0.735,0.735 makes 1.47 and is
    // outside.
    EXPECT_TRUE(inked(0.72, 0.72) && inked(0.18, 0.18));
    EXPECT_FALSE(inked(0.735, 0.735) || inked(0.165, 0.165));
}

TEST_F(SheetPicture, APrintedCornerIsClosedAndAnArcEndsWithoutABarb) {
    // The ink begins at 0.05 inch on both axes.
    sheet("N 0 C 100 U 100 600 D 100 100 D 600 100 U 1500 500 A 1200 500 5760");
    const Bitmap picture = render_escp2(plot("/TD escp2", ".prn"));
    const Spot corner = picture.ink_bounds().low;
    // Shifts sheet coordinates so that the lowest ink, at 0.05 inch on the sheet, meets the corner
    // found in the print.
    const auto inked = [&](double x, double y) { return picture.inked({corner.x + x - 0.05, corner.y + y - 0.05}); };
    EXPECT_TRUE(inked(0.08, 0.08));
    EXPECT_FALSE(inked(0.06, 0.06));
    EXPECT_TRUE(inked(1.22, 0.8));
    // The quarter arc ends at 1.2,0.8 heading left, and its line spans 0.75 to 0.85 in height. Ink
    // at 1.18 would stick out beyond the end.
    for (double y = 0.75; y < 0.85; y += 0.002)
        EXPECT_FALSE(inked(1.18, y)) << y;
}

TEST_F(SheetPicture, NoFigureIsLostAtTheEdgeOfABand) {
    // A column of like figures, a whole number of dots apart, crosses the edges of the bands at ever other heights.
    constexpr int count = 24;
    // Prints the given number of rows, each with a line, a half circle, a junction and a text, and
    // counts the ink of the first page.
    const auto ink = [&](int rows) {
        std::ostringstream records;
        records << "N 0 G 80 100 9 S 60 C 30";
        for (int y = 200; y <= rows * 200; y += 200)
            records << " U 100 " << y << " D 200 " << y << " U 460 " << y << " A 400 " << y << " 11520 F 600 " << y
                    << " M 800 " << y << " 0 ^Qg\n";
        machine.write_file("sch/sheet.IPF", plot_file(records.str(), "7000 5000"));
        return render_pcl(plot("/TD pcl", ".prn")).front().picture.ink_count();
    };
    const int one = ink(1);
    ASSERT_GT(one, 1000);
    // Whole dots between the rows make each row's pattern the same, so 24 rows must hold 24 times
    // the ink of one. The leeway is a fiftieth of a single row, small enough to show a missing
    // piece of one figure.
    EXPECT_NEAR(ink(count), count * one, one / 50);
}

} // namespace
} // namespace quastell::test
