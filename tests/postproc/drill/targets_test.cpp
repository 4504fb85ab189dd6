/*
 * Checks the marks drawn at drilled holes and the legend of their sizes, in a DXF export, on
 * plotted film and by direct calls of the layout. The fixture types the menu keys and turns the
 * drawing back into strokes in design units from the corner of the board, so expected figures are
 * plain coordinates. Shapes come from target.shp, either one the test writes or the shipped one;
 * faults in the shapes or the pads must stop the run before a file is made.
 */
#include "foundation/support/text/format.h"
#include "postproc/drill/drill_legend.h"
#include "postproc/drill/drill_report.h"
#include "postproc/nemet_fixture.h"
#include "support/dxf_reader.h"
#include "support/plot_readers.h"
#include "support/process.h"

#include <cmath>
#include <filesystem>

namespace quastell::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DrillTargets : public NemetTest {
protected:
    platform::ScriptedMachine& start_targets(char item, const Answers& answers = {}) {
        machine.type(std::string(".t") + item);
        return answer(answers);
    }

    /// The drawing's entities on one layer, with their points in design units from the corner of the board.
    std::vector<DxfEntity> drawn_on(std::string_view layer) const {
        std::vector<DxfEntity> entities = read_dxf(machine.read_file("board.dxf"));
        std::erase_if(entities, [&](const DxfEntity& entity) { return entity.layer != layer; });
        // The drawing is in inches, with the corner of the board at 500,500 units; rounding takes
        // off what the decimals of the file lost.
        for (DxfEntity& entity : entities)
            for (Spot& spot : entity.points)
                spot = {std::round(spot.x * 1200) - 500, std::round(spot.y * 1200) - 500};
        return entities;
    }

    /// Each stroke as "x,y x,y ...", and each text as it reads.
    std::vector<std::string> figures_on(std::string_view layer) const {
        std::vector<std::string> figures;
        for (const DxfEntity& entity : drawn_on(layer)) {
            std::string path;
            for (const Spot spot : entity.points)
                append_data(path, " %.0f,%.0f", spot.x, spot.y);
            figures.emplace_back(STRTRIM(entity.kind == "TEXT" ? entity.name : path));
        }
        return figures;
    }

    void export_targets() {
        choose("DXFT");
        answer().type(keys::enter);
    }

    const Board one_hole{.technology = "*TD 1,40", .pads = "S 1 P 3 X 600 F 600"};
};

// Shape points are thousandths of an inch, so 10 becomes 12 units. In C1 the point 0,0 ends the
// shape, and 50,50 after it is not drawn. The pad of number 0 has no drill and gets no mark. The
// legend on TARG0 lists both sizes, although only the larger is drilled there.
TEST_F(DrillTargets, EverySpanMarksItsOwnHolesAndTheFirstHasTheLegend) {
    machine.write_file("target.shp", "; a comment, D 1 1\nb0 = U 10,0 D 20,0;up\n c0 = d 0 10\td 0 20 u -10 0 d -20 0\n"
                                     "C1 = U 0, -10  D 0,-20 D 0,0 D 50,50 C3 = D 5 5");
    design({.technology = "*TD 1,40 *TD 2,20 *TV 0 1 2",
            .pads = "P 7 S 0 X 300 F 300 S 1 F 600 E 2 V 0 X 900 O 600",
            .layers = {"", "", ""}});
    export_targets();
    finish();
    EXPECT_THAT(figures_on("TARG1"), ElementsAre("912,600 924,600", "900,612 900,624", "888,600 876,600"));
    EXPECT_THAT(figures_on("TARG0"),
                ElementsAre("312,600 324,600", "300,588 300,576",                                  //
                            "2882,23 2894,23", "2870,35 2870,47", "2858,23 2846,23", "0.017 inch", //
                            "2882,305 2894,305", "2870,293 2870,281", "0.033 inch"));
}

TEST_F(DrillTargets, ShippedShapesTellThirtySixSizesApart) {
    constexpr int sizes = 36;
    Board board{.size = "9000 1200", .pads = "P 3", .outline = ""};
    for (int number = 1; number <= sizes; ++number) {
        board.technology += format_data("*TD %d,%d\n", number, 10 + number);
        board.pads += format_data(" S %d X %d F 600", number, 240 * number);
    }
    design(board);
    start_targets(photoplot).type(keys::enter);
    finish();

    // Holes stand 240 units apart, which is 0.2 inch or 100 pixels, and the view starts half a
    // step before the first. So column / 100 picks the size, and its target sits in the middle of
    // its own square.
    const Bitmap film = render_gerber(machine.read_file("board.g50"), {{{0.1, 0.4}, {7.3, 0.6}}, 500});
    std::vector<Bitmap> targets(sizes, Bitmap({{{0, 0}, {0.2, 0.2}}, 500}));
    for (int column = 0; column < sizes * 100; ++column)
        for (int row = 0; row < 100; ++row)
            if (film.at(column, row))
                targets[column / 100].set(column % 100, row);
    for (int a = 0; a < sizes; ++a) {
        // The last four sizes are expected in one piece, the 32 before them in separate parts.
        EXPECT_EQ(targets[a].islands() > 1, a < 32) << "the outer shape of " << a << " keeps clear of the inner";
        for (int b = 0; b < a; ++b)
            EXPECT_GT(targets[a].ink_missing_from(targets[b]) + targets[b].ink_missing_from(targets[a]), 20)
                << a << " and " << b;
    }
}

TEST_F(DrillTargets, FaultyShapesStopTheRunAndNameTheirLine) {
    const std::pair<std::string, std::string_view> cases[] = {
        {"D 1 1", "needs a shape before it"},
        {"B0 =" + keys::times(19, " D 1 1") + " U 2 2", "20 points at most"},
        {"B0 = D 1 1\nX", "line 2, File target.shp : Expected B0"},
        {"B8 =", "The shapes are"},
        {"C-1 =", "The shapes are"},
        {"C0 = D x 1", "The X of"},
        {"C0 = D 1 y", "The Y of"},
        {"C0 = D 1\n", "ends in the middle"},
        {"C0= D 1 1", "An = must follow"},
    };
    design(one_hole);
    for (const auto& [shapes, complaint] : cases) {
        machine.write_file("target.shp", shapes);
        machine.clear_output();
        start_targets(pen_documentation);
        acknowledge_failure();
        finish();
        EXPECT_THAT(machine.output(), HasSubstr(complaint));
        EXPECT_THAT(made(), IsEmpty()) << shapes;
    }
}

TEST_F(DrillTargets, MissingShapesStopTheRun) {
    // The shipped files are copied so that target.shp can be taken away without touching the
    // originals, while the rest are still found.
    const std::filesystem::path shipped = machine.directory() + "/shipped";
    std::filesystem::copy(shipped_path(""), shipped, std::filesystem::copy_options::recursive);
    ASSERT_TRUE(std::filesystem::remove(shipped / "target.shp"));
    machine.set_shipped_directory(shipped);
    design(one_hole);
    start_targets(pen_documentation).then([&] { EXPECT_THAT(machine, Shows("target.shp, are missing")); });
    acknowledge_failure(1);
    finish();
    EXPECT_THAT(made(), IsEmpty());
}

TEST_F(DrillTargets, FaultyPadsStopTheRunBeforeItMakesAFile) {
    // No via uses type 16; the V record alone is enough to be refused.
    design({.technology = "*TD 1,40", .pads = "S 1 X 5 F 5 V 16"});
    start_targets(pen_documentation);
    acknowledge_failure(1);
    finish();
    EXPECT_THAT(machine.output(), HasSubstr("via type outside"));
    EXPECT_THAT(made(), IsEmpty());
}

// Beside the board x starts at 100 + 1000 + 470 = 1570, and a column needs room up to 1100 + 1880
// = 2980. An area 3000 wide takes one column, which then grows past the board; 2900 takes none,
// and rows start above at 600 + 470 = 1070. Entries without room are left out, so the result can
// be shorter than the number of groups.
TEST(DrillLegend, FillsColumnsBesideTheBoardAndThenRowsAboveIt) {
    // An entry takes 282 by 1880 units, and is set in by 470.
    const struct {
        Point area;
        int groups;
        std::vector<Point> texts;
    } cases[] = {
        {{9000, 9000}, 0, {}},
        {{9000, 9000}, 3, {{1570, 100}, {1570, 382}, {3450, 100}}},
        {{3000, 9000}, 3, {{1570, 100}, {1570, 382}, {1570, 664}}},
        {{2900, 9000}, 5, {{100, 1070}, {382, 1070}, {664, 1070}, {946, 1070}, {100, 2950}}},
        {{3000, 600}, 3, {{1570, 100}, {1570, 382}}},
        {{50, 50}, 3, {}},
    };
    plotout::plot_device device(1200);
    device.x_res = 1200;
    device.margin_x = device.margin_y = 100;
    device.board_w = 1000;
    device.board_h = 500;
    for (const auto& [area, groups, texts] : cases) {
        device.area_x = area.x;
        device.area_y = area.y;
        std::vector<Point> places;
        for (const nemet::LegendEntry& entry : nemet::lay_out_drill_legend(device, groups))
            places.push_back(entry.text);
        EXPECT_EQ(places, texts) << area.x << " by " << area.y;
    }
}

// 40 units are 0.8467 mm and 41 are 0.8678, and both read 0.85; 37 are 0.7832 and go up to 0.80.
// Two drills can therefore share one text.
TEST(DrillLegend, RoundsMillimetresToTheTwentieth) {
    EXPECT_EQ(nemet::drill_size_text(40, false), "   0.033 inch");
    EXPECT_EQ(nemet::drill_size_text(40, true), "    0.85 mm");
    EXPECT_EQ(nemet::drill_size_text(41, true), "    0.85 mm");
    EXPECT_EQ(nemet::drill_size_text(37, true), "    0.80 mm");
}

} // namespace
} // namespace quastell::test
