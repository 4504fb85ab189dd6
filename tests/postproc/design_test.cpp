/*
 * Checks the numbering of copper layers and the reading of plot files, without plotting anything.
 * The PlotFile tests write a small file to a scripted machine, open it with one ipf_reader and
 * then look at the tables, the sections or the messages. The same reader is opened again and again
 * within a test, so what is left over from an earlier file would show. Sections are asked for only
 * after an open that succeeded.
 */
#include "foundation/support/core/program.h"
#include "foundation/support/text/format.h"
#include "postproc/design/ipf_reader.h"
#include "postproc/nemet_fixture.h"

namespace quastell::nemet {
namespace {

using test::Board;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(LayerOrder, InnerLayersLieInPairsBetweenTopAndBottom) {
    const layer_order six{6};
    // The list is the stack from top to bottom: layer 2 is always the last, and the inner layers
    // come in swapped pairs, 4 before 3 and 6 before 5.
    for (int position = 0; const int layer : {1, 4, 3, 6, 5, 2}) {
        EXPECT_EQ(six.position_layer(position), layer);
        EXPECT_EQ(six.layer_position(layer), position);
        EXPECT_EQ(six.code_layer(six.layer_code(layer)), layer);
        ++position;
    }
    EXPECT_EQ(six.layer_name_10(0) + six.layer_name_10(2) + six.layer_name(5, 4), "TOPInner 2BOT");

    const layer_order four{4};
    // The mask names layers 1, 3 and 5. On four layers the first two lie at positions 0 and 2,
    // which gives 0101, and the third is dropped.
    EXPECT_EQ(four.layers_to_positions(0b1'0101), 0b0101u) << "layer 5 is not on this board";
    EXPECT_EQ(four.positions_to_layers(0b1010), 0b1010u);
    // With 32 layers every bit of the mask is in use, the count at which a 32-bit one can no
    // longer be shifted by the number of layers.
    EXPECT_EQ(layer_order{32}.all_layers(), 0xFFFF'FFFFu);
    EXPECT_EQ(layer_order{32}.position_layer(30), 31);
}

TEST(LayerOrder, EveryLayerHasAPositionOfItsOwnWhateverTheCount) {
    for (int count = 1; count <= last_copper_layer; ++count) {
        const layer_order stack{count};
        for (int layer = 1; layer <= count; ++layer) {
            EXPECT_LT(stack.layer_position(layer), count) << layer << " of " << count;
            // Getting each layer back from its position also proves that no two layers share one.
            // Odd counts matter here, since their inner layers do not pair up.
            EXPECT_EQ(stack.position_layer(stack.layer_position(layer)), layer) << "of " << count;
        }
    }
}

class PlotFile : public testing::Test {
protected:
    bool open(const std::string& text) {
        // Messages are searched for as substrings, so those of an earlier open must be gone first.
        machine.clear_output();
        machine.write_file("board.ipf", text);
        return reader.open_ipf("board");
    }
    bool open(const Board& board) { return open(board.plot_file()); }

    bool open_technology(int version, const std::string& records) {
        // The closing *T* is supplied here, so the records need hold only what a test is about.
        // The name is in mixed case and the lines end in CR LF, unlike the heads in the test of
        // refusals.
        return open("= Pelorin\r\n" + std::to_string(version) + "\r\nTitle\r\n100 200\r\n" + records + "\r\n*T*\r\n");
    }

    platform::ScriptedMachine machine;
    test::RecordingHost host;
    // Dialogs are built on the host and the reader on the dialogs, so these members must stay in
    // this order.
    Dialogs dialogs{host};
    ipf_reader reader{dialogs};
};

TEST_F(PlotFile, FaultyHeadsAreRefusedWithTheirMessage) {
    const struct {
        std::string text, said;
    } cases[] = {
        {"", "<104>"},
        {"PELORIN\n7\nTitle\n100 200\n*T*\n", "<272>"},
        {"= SCAVO\n1\nSCV\n100 200\n", "<272>"},
        {"= PELORIN\n3\nTitle\n100 200\n*T*\n", "<103> (V 3)"},
        {"= PELORIN\n8\nTitle\n100 200\n*T*\n", "<103> (V 8)"},
        {"= PELORIN\n7\nTitle\n100 0\n*T*\n", "<104>"},
        {"= PELORIN\n7\nTitle\n100 200\n*TL 2\n", "<104>: board.ipf (Tech)"},
        {"= PELORIN\n7\nTitle\n100 200\n*TX 2\n*T*\n", "<273>"},
        {"= PELORIN\n7\nTitle\n100 200\n*TL 0\n*T*\n", "<274>"},
        {"= PELORIN\n7\nTitle\n100 200\n*TL 33\n*T*\n", "<274>"},
        {"= PELORIN\n7\nTitle\n100 200\n*TV 0 0 32\n*T*\n", "<277>"},
    };
    for (const auto& [text, said] : cases) {
        EXPECT_FALSE(open(text)) << text;
        EXPECT_FALSE(reader.is_open());
        EXPECT_THAT(machine.output(), HasSubstr(said)) << text;
    }
    // The refused counts 0 and 33 have left no trace in the layer stack.
    EXPECT_EQ(reader.tech().stack.layer_count, 2);
    EXPECT_FALSE(reader.open_ipf("missing"));
    EXPECT_THAT(machine.output(), HasSubstr("<100>"));
}

TEST_F(PlotFile, ADesignThatIsNotOlderThanItsPlotFileIsOnlyAWarning) {
    machine.write_file("board.ipf", Board{}.plot_file());
    // Written second, the design cannot be older than the plot file. It is empty, so a successful
    // open also shows that the name with .ddf leads to board.ipf.
    machine.write_file("board.ddf", "");
    EXPECT_TRUE(reader.open_ipf("board.ddf"));
    EXPECT_THAT(machine.output(), HasSubstr("<101>"));
}

TEST_F(PlotFile, TheVersionDecidesWhatDrillsAndPadShapesMean) {
    // Up to version 6 a drill of 40 is read as 80. Thermal apertures count from version 6 and pad
    // apertures from version 5; before that they stay 0, although the record has them.
    const struct {
        int version, drill, pad_aperture, thermal_aperture;
    } cases[] = {{7, 40, 62, 72}, {6, 80, 62, 72}, {5, 80, 62, 0}, {4, 80, 0, 0}};
    for (const auto& [version, drill, pad_aperture, thermal_aperture] : cases) {
        // 256 is the last drill number allowed, and the lower-case *t2 is the table for the bottom
        // side.
        ASSERT_TRUE(open_technology(version, "*TD 256,40\r\n*t2 3,10,20,30,40,50,61,62,71,72"));
        const pad_shape& shape = reader.tech().shape(3, PadSide::bottom);
        EXPECT_EQ(reader.tech().drill_diameters[256], drill);
        EXPECT_THAT((std::vector{shape.negative, shape.positive, shape.width, shape.radius, shape.isolation}),
                    ElementsAre(10, 20, 30, 40, 50));
        EXPECT_EQ(shape.pad_apertures.standing, pad_aperture);
        EXPECT_EQ(shape.thermal_apertures.standing, thermal_aperture);
    }
}

TEST_F(PlotFile, ADesignInheritsNoTablesFromTheOneBefore) {
    // The line mixes in an unknown record, a stray word and a *TV broken by a line end, none of
    // which may disturb the records after it. The 259 comes out as 3, that is 259 - 256.
    ASSERT_TRUE(
        open_technology(7, "*TJ c *X *TT 15,30,1 ignored ***T\r\nV 2 259 1 *TS g 1 2 *TC 9 *TP *TL 4 *TD 5,40"));
    EXPECT_EQ(reader.tech().stack.layer_count, 4);
    EXPECT_EQ(reader.tech().plane_layers, 0xCu);
    EXPECT_EQ(reader.tech().plane_clearance, 9);
    EXPECT_EQ(reader.tech().trace_widths[15], 30);
    EXPECT_EQ(reader.tech().via_spans[2], (via_span{3, 1}));
    EXPECT_EQ(reader.tech().drill_diameters[5], 40);

    ASSERT_TRUE(open_technology(7, ""));
    EXPECT_EQ(reader.tech().stack.layer_count, 2);
    EXPECT_EQ(reader.tech().plane_layers, 0u);
    EXPECT_EQ(reader.tech().drill_diameters[5], 0) << "a surface pad would be drilled";
}

TEST_F(PlotFile, AFieldBehindTheWrongSeparatorIsReportedAndCountsAsZero) {
    // The first record sets 40, so a result of 0 shows that the faulty one has overwritten it and
    // was not just skipped.
    ASSERT_TRUE(open_technology(7, "*TD 1,40 *TD 1 50"));
    EXPECT_EQ(reader.tech().drill_diameters[1], 0);
    EXPECT_THAT(machine.output(), HasSubstr("<9>: ' ' (',')"));
}

TEST_F(PlotFile, AnIndexBeyondItsTableEndsTheProgram) {
    const struct {
        std::string record, said;
    } cases[] = {{"*TT 16,1,1", "Trace"}, {"*TV 16 0 1", "Via"}, {"*TD 257,1", "Drill"}, {"*T0 257,1,1,1,1,1", "Pad"}};
    for (const auto& entry : cases) {
        // The guarded call gives 7 or 8 if opening returns at all, so 1 can only mean that the
        // program was ended. Each index is one past the last, such as 16 for traces.
        EXPECT_EQ(run_guarded({}, [&] { return open_technology(4, entry.record) ? 7 : 8; }), 1);
        EXPECT_THAT(machine.output(), HasSubstr(entry.said + " index too large"));
    }
}

TEST_F(PlotFile, SectionsAreFoundInEveryOrder) {
    // The width in a section tells which one was found. The text on layer 3 contains N 4, which
    // must not pass for the start of layer 4.
    ASSERT_TRUE(open(Board{.pads = "X 1 F 2",
                           .layers = {"C 1", "C 2", "M G 0 0 0 N 4", "C 4"},
                           .outline = "C 1000",
                           .silkscreen_a = "C 100",
                           .silkscreen_b = "C 101"}));
    // Sorted to begin with, as next_permutation stops at the last order; only so are all 720
    // tried.
    std::vector order = {0, 2, 4, 100, 102, 1000};
    do {
        reader.rewind_sections();
        for (const int number : order) {
            if (number == section::pads) {
                ASSERT_EQ(reader.pad_section()->records.size(), 1u);
                continue;
            }
            const TrackSection* found = reader.track_section(number);
            ASSERT_NE(found, nullptr) << testing::PrintToString(order);
            ASSERT_EQ(std::get<TrackWidth>(found->records.at(0)).width, number == 102 ? 101 : number);
        }
    } while (std::next_permutation(order.begin(), order.end()));
    EXPECT_EQ(reader.track_section(5), nullptr);
    EXPECT_NE(reader.track_section(1), nullptr) << "a failed search must not spoil the next";
}

TEST_F(PlotFile, AnUnknownSilkscreenEndsTheSearch) {
    ASSERT_TRUE(open(Board{.layers = {"R C"}}));
    EXPECT_EQ(reader.track_section(section::silkscreen_a), nullptr);
    EXPECT_THAT(machine.output(), HasSubstr("<287>"));
}

TEST_F(PlotFile, EveryPadCarriesTheValuesThatHoldForIt) {
    ASSERT_TRUE(open(Board{.pads = "e 9 X 5 O 6\nS 3\nP f\nI e\nH -64\ny 7 123\nV 2 X 8 O 9 W\nB -1 70000"}));
    const PadSection& pads = *reader.pad_section();
    std::string seen;
    for (const PadRecord& pad : pads.records)
        seen += STRFMT("%c%d@%d,%d/%x/%x/%d/%d ", pad.letter, pad.number, pad.position.x, pad.position.y, pad.layers,
                       pad.connections, pad.angle.units, pad.via_type);
    EXPECT_EQ(seen, "O9@5,6/0/0/0/-1 Y3@5,7/F/E/-64/-1 O9@8,9/F/E/-64/2 W0@0,0/0/0/0/-1 B0@-1,70000/0/0/0/-1 ");
    EXPECT_EQ(pads.end, PadSectionEnd::complete);
    EXPECT_EQ(pads.named_pads.count(), 2u);
}

TEST_F(PlotFile, APadSectionEndsAtANumberOutsideItsTable) {
    const struct {
        std::string record;
        PadSectionEnd end;
    } cases[] = {{"S 257", PadSectionEnd::bad_pad_number},
                 {"E -1", PadSectionEnd::bad_pad_number},
                 {"V 16", PadSectionEnd::bad_via_type}};
    // The pad before the bad number is kept and the one after it is not read. The file itself
    // still opens.
    for (const auto& [record, end] : cases) {
        ASSERT_TRUE(open(Board{.pads = "F 1\n" + record + "\nF 2"}));
        EXPECT_EQ(reader.pad_section()->end, end);
        EXPECT_EQ(reader.pad_section()->records.size(), 1u);
    }
}

TEST_F(PlotFile, AreasAndTextsDoNotSwallowWhatFollowsThem) {
    ASSERT_TRUE(
        open(Board{.layers = {"Q 60 1000c\nL\nK 1 2\nK 3 4\nL\nK 5 6\nM a 7 8 -9 two, words; N\nQ 0 0", "C 2"}}));
    const TrackSection& layer = *reader.track_section(1);
    ASSERT_EQ(layer.areas.size(), 2u);
    EXPECT_EQ(layer.areas[0].directions, 0xC);
    EXPECT_THAT(layer.areas[0].outlines, ElementsAre(testing::SizeIs(2), testing::SizeIs(1)));
    EXPECT_EQ(layer.texts.at(0).kind, TextKind::alias);
    EXPECT_EQ(layer.texts[0].text, "two, words; N");
    EXPECT_EQ(layer.records.size(), 3u);
    EXPECT_EQ(reader.track_section(2)->records.size(), 1u);
}

} // namespace
} // namespace quastell::nemet
