/*
 * Exports small boards as DXF on the scripted machine, then checks board.dxf both as raw text and
 * as parsed entities. The fixture writes a board with four pad shapes before each test; a test may
 * replace the design or queue a plot list, and export_with then queues the command and runs
 * everything. blocks() reads the file anew on each call, so it must come after that run. The pad
 * test compares the drawn area with a formula, while the others look at block names, layers and
 * what a full disk leaves.
 */
#include "postproc/nemet_fixture.h"
#include "support/dxf_reader.h"
#include "support/process.h"

#include <cmath>
#include <map>

namespace quastell::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Key;

class DxfHead : public NemetTest {
protected:
    DxfHead() { design(board); }

    // The last enter answers the key that ends a good run; without it the keys of QUIT would
    // arrive one screen too early.
    void export_with(std::string_view command) {
        choose(command);
        answer().type(keys::enter);
        finish();
    }

    /// The entities of each block, as the file has them.
    std::map<std::string, std::string> blocks() const {
        const std::string file = machine.read_file("board.dxf");
        const std::string head = "  0\r\nBLOCK\r\n  8\r\n0\r\n  2\r\n";
        std::map<std::string, std::string> found;
        for (std::size_t at = file.find(head); at != std::string::npos; at = file.find(head, at)) {
            at += head.size();
            // The first polyline behind the name skips the block's header, and the cut stops
            // before ENDBLK. A block must therefore hold a polyline, as substr throws when none
            // follows.
            const std::size_t start = file.find("  0\r\nPOLYLINE", at);
            found[file.substr(at, file.find('\r', at) - at)] =
                file.substr(start, file.find("  0\r\nENDBLK", at) - start);
        }
        return found;
    }

    Board board{.technology = "*T0 1,30,30,60,30,0,0,0,0,0 *T1 1,30,30,60,30,0,0,0,0,0 *T2 1,60,60,40,20,0,0,0,0,0 "
                              "*T1 256,40,80,60,15,0,0,0,0,0",
                .pads = "S 1 P F X 600 F 600"};
};

/// Whether a spot is covered by a polyline that has the width and flat ends.
bool covers(const DxfEntity& polyline, Spot spot) {
    // Each pair of neighbouring points is a rectangle: along is measured down the chord, across
    // from its centre line. Two equal points give length 0 and NaN distances, which fail the
    // comparisons and cover nothing.
    for (std::size_t end = 1; end < polyline.points.size(); ++end) {
        const Spot from = polyline.points[end - 1];
        const Spot to = polyline.points[end];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const double along = ((spot.x - from.x) * (to.x - from.x) + (spot.y - from.y) * (to.y - from.y)) / length;
        const double across = ((spot.x - from.x) * (to.y - from.y) - (spot.y - from.y) * (to.x - from.x)) / length;
        const double wedge =
            polyline.points.size() > 2 ? std::min(length, polyline.size / 4) / 2 : 0; // between two chords of an arc
        if (along >= -wedge && along <= length + wedge && std::abs(across) <= polyline.size / 2)
            return true;
    }
    return false;
}

TEST_F(DxfHead, BlocksFillThePadShapes) {
    export_with("DXFCS");
    const struct {
        std::string block;
        double negative, positive, width, radius;
    } shapes[] = {
        {"CIRCLE", 600, 600, 1200, 600},
        {"PADT_1", 30, 30, 60, 30},
        {"PADB_1", 60, 60, 40, 20},
        {"PADT_256", 40, 80, 60, 15},
    };
    for (const auto& [block, negative, positive, width, radius] : shapes) {
        const std::vector<DxfEntity> polylines =
            read_dxf("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + blocks().at(block) + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
        int wrong = 0;
        // The grid reaches past the pad on each side, so surplus copper is found as well as gaps.
        // PADT_1 is sampled from -36 to 36 in x and from -42 to 42 in y.
        for (double x = -negative * 1.2; x < positive * 1.2; x += width / 41) {
            for (double y = -width * 0.7; y < width * 0.7; y += width / 43) {
                // Signed distance to a rounded rectangle, negative inside. For PADT_256 at x 85, y
                // 0 the corner centre lies at 80 - 15 = 65, so the result is 20 - 15 = 5, outside.
                const double outside = std::hypot(std::max({radius - negative - x, x - positive + radius, 0.0}),
                                                  std::max(std::abs(y) - width / 2 + radius, 0.0)) -
                                       radius;
                // Blocks are drawn around the point 3, 3 in inches, so the pad's units of 1/1200
                // inch are scaled and shifted.
                const bool covered = std::ranges::any_of(polylines, [&](const DxfEntity& polyline) {
                    return covers(polyline, {3 + x / 1200, 3 + y / 1200});
                });
                // Spots within one unit of the outline may fall either way; beyond that, a bare
                // spot inside and a covered one outside both count.
                wrong += std::abs(outside) > 1 && covered != (outside < 0);
            }
        }
        EXPECT_EQ(wrong, 0) << block;
    }
    EXPECT_THAT(blocks().at("PADT_1"),
                HasSubstr(" 40\r\n  0.025000\r\n 41\r\n  0.025000\r\n  0\r\nVERTEX\r\n  8\r\n0\r\n"
                          " 10\r\n  2.987500\r\n 20\r\n  3.000000\r\n 42\r\n  1.000000\r\n"));
}

TEST_F(DxfHead, HasTheBlocksThatAnyJobMayInsert) {
    const nemet::plot_job tracks_only{.track_layers = 1};
    // In the first list the empty second job ends the part in use, so the pads of the copper job
    // behind it add no block.
    const struct {
        std::vector<nemet::plot_job> jobs;
        std::size_t block_count;
    } cases[] = {
        {{tracks_only, {}, copper_job(1)}, 1},
        {{tracks_only, copper_job(3)}, 4},
        {{{.pad_layers = 4, .options = copper_job(0).options}}, 5},
    };
    for (const auto& [jobs, block_count] : cases) {
        load_jobs(jobs);
        export_with("DXFS");
        EXPECT_EQ(blocks().size(), block_count);
        for (const DxfEntity& entity : read_dxf(machine.read_file("board.dxf")))
            EXPECT_TRUE(entity.kind != "INSERT" || blocks().contains(entity.name)) << entity.name;
    }
}

TEST_F(DxfHead, EzdxfSeesTheExampleBoardOnItsLayers) {
    machine.write_file("board.ipf", read_host_file(source_path("examples/board/beacon.ipf")));
    export_with("DXFCS");
    std::map<std::string, std::vector<DxfEntity>> layers;
    for (const DxfEntity& entity : read_dxf(machine.read_file("board.dxf")))
        layers[entity.layer].push_back(entity);
    EXPECT_THAT(layers, IsSupersetOf({Key("BORDER"), Key("SILK_A"), Key("COMP_A"), Key("TRACE_1"), Key("TRACE_2"),
                                      Key("PAD_2"), Key("PAD_3"), Key("PIN1_1")}));

    // The first mounting hole is at 180, 180, behind a margin of 500.
    const DxfEntity& hole = layers["PAD_1"].at(0);
    EXPECT_EQ(hole.name, "PADT_9");
    // 180 plus the margin of 500 is 680 units, or about 0.5667 inch.
    EXPECT_NEAR(hole.points.at(0).x, 680 / 1200.0, 1e-6);
    EXPECT_NEAR(hole.points.at(0).y, 680 / 1200.0, 1e-6);
}

TEST_F(DxfHead, FullDiskLeavesNoFile) {
    machine.set_free_space(400);
    choose("DXFCS");
    answer();
    acknowledge_failure();
    finish();
    EXPECT_THAT(machine.output(), HasSubstr("The disk is full"));
    // made() leaves out the plot file itself, so an empty list rules out a partial board.dxf.
    EXPECT_THAT(made(), IsEmpty());
}

} // namespace
} // namespace quastell::test
