/*
 * Sheet files are given as text, and the tests check the status, the messages and the sheet that
 * results. Most go through the fixture, whose status_of returns the outcome of a load and whose
 * traces and texts_of turn lists into strings that can be compared at a glance. Tests that need
 * their own answers from the host build a separate sheet and call sch_read on it. Successive loads
 * share the fixture's sheet, and some cases depend on what the load before them left there.
 */
#include "schematic/drawing.h"
#include "schematic/file/symbol_reader.h"
#include "support/process.h"

namespace quastell::schematic {
namespace {

using testing::ElementsAre;

class Reader : public Drawing {
protected:
    // Returns the status instead of expecting success, for the tests in which the load is meant to
    // fail.
    ReadStatus status_of(std::string_view file) {
        machine.write_file("drawing.sch", file);
        return sch_load(sheet, "drawing.sch");
    }

    // Puts a trace into one string, with both flag fields in hexadecimal. The order is that of the
    // walk, not that of the file.
    std::vector<std::string> traces(TraceClass trace_class) {
        std::vector<std::string> found;
        sheet.traces.trc_walk_plain(trace_class, all_kinds, [&](const trace& t) {
            const gline ends = t.trc_ends();
            found.push_back(format_data("kind %d: %d,%d %d,%d net %d flags %x %x", static_cast<int>(t.kind()),
                                        ends.first().x, ends.first().y, ends.second().x, ends.second().y, t.data_word(),
                                        t.values().flags, t.values().extra_bits));
            return true;
        });
        return found;
    }

    // Asks for name and value whatever the attribute's own visibility is, so hidden ones are
    // listed in full as well.
    static std::vector<std::string> texts_of(const AttributeList& list) {
        std::vector<std::string> texts;
        for (const sch_attr& attribute : list)
            texts.push_back(attr_display_text(attribute, Visibility::name_and_value));
        return texts;
    }

    const std::string box = "*SBOX\n40 80\n0,0;\n;\n;\n;\n";
};

TEST_F(Reader, TheHeaderIsReadInEveryVersionAndStaysForAFileWithoutOne) {
    // The order of the cases matters: the second file has no header and is checked against what
    // the first one left. The first also shows that a lower-case p is accepted, that text outside
    // records is skipped and that the name is cut to twelve characters. The headers of 1.0 and 1.1
    // carry one more number, here 99, before the grid, and 1.0 has no stamp, which gives 0.
    const struct {
        std::string_view file;
        FileVersion version;
        int stamp;
    } cases[] = {
        {"text before\r\n*p ABCDEFGHIJKLMNO\r\n1 10 00000123\r\n-1, -2, 3, 4, 25;\r\ntext between**", {1, 10}, 123},
        // Without a header every read starts again at version 1.00; the rest is what the last header said.
        {"***M1 0", {1, 0}, 123},
        {"*P ABCDEFGHIJKL\n1 1 7\n-1, -2, 3, 4, 99, 25;\n**", {1, 1}, 7},
        {"*P ABCDEFGHIJKL\n1 0\n-1, -2, 3, 4, 99, 25;\n**", {1, 0}, 0},
    };
    for (const auto& [file, version, stamp] : cases) {
        load_file(file);
        EXPECT_TRUE(sheet.version == version && sheet.model_stamp == stamp) << file;
        EXPECT_EQ(sheet.settings.customer, "ABCDEFGHIJKL");
        EXPECT_EQ(sheet.corners, (Box{{-1, -2}, {3, 4}}));
        EXPECT_EQ(sheet.grid.grid_get(), 25);
    }
}

TEST_F(Reader, FailuresAreToldApart) {
    EXPECT_EQ(sch_load(sheet, "none.sch"), ReadStatus::not_found);
    EXPECT_EQ(status_of("*P SCV\n1 11 0\n0, 0, 1, 1, 5;\n**"), ReadStatus::too_new);
    // The refused header asked for a grid of 5, so 50 shows that it was not taken over.
    EXPECT_EQ(sheet.grid.grid_get(), 50);
    // The file holds a complete symbol but no closing pair of asterisks, so the reader runs into
    // the end of the file.
    EXPECT_EQ(status_of(box), ReadStatus::end_of_file);
    EXPECT_EQ(status_of("*A ;\n**"), ReadStatus::end_of_list);
    // The messages pile up over all four failures, so this compares their order as well as their
    // wording.
    EXPECT_EQ(host.messages, "   File not found: 'none.sch'\n"
                             "   Incorrect .sch version\n"
                             "Error (-1) while reading .SCH file 'drawing.sch'\n"
                             "Error (-5) while reading .SCH file 'drawing.sch'\n");
}

TEST_F(Reader, WhatCannotBeDrawnIsABadField) {
    // Some records fail by arithmetic. Traces on a diagonal are kept as x + y and x - y, so
    // 20000,20000 gives 40000 and 17000,-17000 gives 34000, both beyond 32767 although the
    // coordinates themselves fit. 4294967296 is 2 to the power of 32 and would wrap to 0 in 32
    // bits. The code 52 is 4 with both 16 and 32 added, each of which is accepted alone. NAME is
    // followed by a record with an equals sign, which must not be taken as its own.
    for (const std::string record : {
             "*Q\n",
             "*C 0 0 0 OTHER\n;\n",
             "*C 0 0 0 box\n;\n",
             "*C 0 0 8 BOX\n;\n",
             "*C 0 0 -1 BOX\n;\n",
             "*C 0 1x 0 BOX\n;\n",
             "*C 0 32768 0 BOX\n;\n",
             "*C 0 4294967296 0 BOX\n;\n",
             "*SEMPTY\n1 1\n;\n;\n;\n;\n*C 0 0 0 EMPTY\n;\n",
             "*SPIN\n1 1\n;\n11,0,0,0;\n;\n;\n",
             "*SPIN\n1 1\n;\n0,4,0,0;\n;\n;\n",
             "*SPOINT\n1 1\n2\n2;\n;\n;\n;\n",
             "*LV 0 0 0 5 1 0 0 3\n",
             "*LA 3 0 0 5 0 64 0 0 8\n",
             "*LT 1 0\n0 10 0 0 3;\n",
             "*LT 1 0\n0 10 0 0 52;\n",
             "*LV 1 20000 20000 20010 20010 0 0 3\n",
             "*LV 1 16000 -16000 17000 -17000 0 0 3\n",
             "*A 0 0 0 0 35 4 0 NAME\n*A 0 0 0 0 35 4 0 A=B\n",
         })
        EXPECT_EQ(status_of(file_of(box + record)), ReadStatus::bad_field) << record;
}

TEST_F(Reader, AFileCutShortAnywhereFailsAndLeaksNothing) {
    const std::string file = test::read_host_file(test::source_path("examples/schematic/sch/display.sch"));
    // Cuts are tried every 37 bytes and stop before the last asterisk, so even the longest piece
    // lacks the complete end mark.
    for (std::size_t length = 0; length <= file.rfind('*'); length += 37)
        ASSERT_TRUE(is_record_error(status_of(file.substr(0, length)))) << length;
    load_file(file);
    sch_clear(sheet);
    // The pools are counted after all the failed loads and one good one. Anything a broken read
    // had taken and not given back would still be in use here.
    EXPECT_EQ(sheet.pools.attributes.in_use() + sheet.pools.components.in_use() + sheet.pools.texts.in_use() +
                  sheet.cnodes.in_use() + sheet.traces.counts().arcs + sheet.pads.pads_in_use(),
              0);
}

TEST_F(Reader, TheHostIsAskedAboutTheHierarchy) {
    struct : Host {
        // The name in the file ends in .sch, so a refusal of top.hdf also shows that the host is
        // asked after the extension has been exchanged. A bare name gets the directory sch in
        // front as well.
        bool ask_load_name(std::string_view name) override { return name != "c:\\x\\top.hdf"; }
    } choosy;
    Sheet other({}, {}, choosy);
    machine.write_file("a.sch", "*R sheet2\n**");
    machine.write_file("b.sch", "*r c:\\x\\top.sch\n**");
    EXPECT_EQ(sch_read(other, "a.sch"), ReadStatus::ok);
    EXPECT_EQ(other.hierarchy_file, "sch\\sheet2.hdf");
    EXPECT_EQ(sch_read(other, "b.sch"), ReadStatus::refused);
}

TEST_F(Reader, AttributesAndTextsKeepTheirFieldsAndMayBeEmpty) {
    // The first equals sign divides name from value, blanks around both go, and later equals
    // signs, asterisks and semicolons belong to the value. A name is cut at 80 characters.
    load("*A 10 20 30 40 35 4 211 REFDES = a=b*c; \n*A 0 0 0 0 1 1 1 =\n*A 0 0 0 0 1 1 1 " + std::string(90, 'n') +
         "=\n*X 1 2 3 4 5760 18 two  words\n*X 0 0 0 0 0 0 \n");
    // The attribute read last comes first, because the reader adds at the head of the list.
    EXPECT_THAT(texts_of(sheet.attributes), ElementsAre(std::string(80, 'n') + "=", "=", "REFDES=a=b*c;"));
    EXPECT_EQ(static_cast<AttributeLayout>(*attr_find_name(sheet.attributes, "REFDES")),
              (AttributeLayout{{10, 20}, {30, 40}, 35, 4, Anchor::middle_left, 1, Visibility::name_and_value}));
    EXPECT_THAT(
        sheet.texts,
        ElementsAre(TextItem{}, TextItem{{1, 2}, 3, 4, quarter_turn, Anchor::bottom_right, TextBlock("two  words")}));
}

TEST_F(Reader, OldFilesEndListsOnTheLastLineAndAreRescaledOnRequest) {
    struct : Host {
        // Question 156 gets the answer of the current case; another question would get a character
        // that is neither yes nor no.
        std::optional<char> ask_yes_no(int message, char) override { return message == 156 ? answer : '?'; }
        std::optional<char> answer;
    } user;
    // The semicolon after A=B ends the list on the attribute's own line. If it were taken as part
    // of the value, the second component would be read as an attribute, which the count of 2 and
    // the value B rule out.
    machine.write_file("old.sch", "*P SCV\n1 1 0\n0,0,1,1,0,50;\n" + box +
                                      "*C 0 0 0 BOX\n0 0 0 0 39 4 3 A=B;\n*C 9 9 0 BOX\n;\n**");
    const struct {
        std::optional<char> answer;
        bool no_ask;
        int x;
        int size;
    } cases[] = {{'n', false, 6, 30}, {'Y', false, 0, 39}, {std::nullopt, false, 0, 39}, {'n', true, 0, 39}};
    for (const auto& [answer, no_ask, x, size] : cases) {
        Sheet old({}, {}, user);
        user.answer = answer;
        old.old_version_no_ask = no_ask;
        ASSERT_EQ(sch_read(old, "old.sch"), ReadStatus::ok);
        EXPECT_EQ(std::distance(old.components.begin(), old.components.end()), 2);
        const sch_attr& attribute = *old.components.begin()->attributes.begin();
        EXPECT_EQ(std::tuple(attribute.value(), attribute.position.x, int{attribute.size}), std::tuple("B", x, size));
    }
}

TEST_F(Reader, ASymbolKeepsItsListsUpToTheirLimits) {
    // The pen pair and 255 points make 256 entries, of which 250 are kept. The word 8452 is 2104
    // in hexadecimal: colour 4, width 1 and style 2, the dash-dot line.
    std::string outline = "1,8452";
    for (int n = 0; n < 255; ++n)
        outline += format_data(",%s%d,0", n % 6 == 5 ? "\n" : "", 2 * n);
    load("*Sdip,14      \n40 80\n" + outline +
         ";\n10,3,20,10;\n5,6,7,0,-5760,4,17,2,\n0,0,1,64,64,0,0,0;\n"
         "0 0 0 0 1 1 1 A=1\n0 0 0 0 1 1 1 B=2\n;\n");
    // The lookup shows what happens to a name: dip,14 with trailing blanks is found as DIP.14.
    const sch_symbol& symbol = *sheet.symbols.sym_find("DIP.14");
    EXPECT_EQ(symbol.outline().size(), 250U);
    EXPECT_EQ(symbol.outline()[0].ink(), (Ink{4, 1, LineStyle::dash_dot}));
    EXPECT_THAT(symbol.pins(), ElementsAre(SymbolPin{PinKind::dot_clock, Side::bottom, {20, 10}}));
    // An arc with a negative sweep is turned round: start 0 with -5760 is stored as start -5760
    // with 5760, the same curve.
    EXPECT_EQ(symbol.arcs()[0], (SymbolArc{{5, 6}, 7, -quarter_turn, quarter_turn, {4, 1, LineStyle::dash_dot}}));
    EXPECT_THAT(texts_of(symbol.attributes()), ElementsAre("A=1", "B=2"));

    machine.write_file("loose", "loose\n1 1\n0,0;\n;\n;\n;\n");
    EXPECT_EQ(sym_read_anon(sheet, *scan_fopen("loose"), current_version)->name(), "LOOSE");
    // A symbol read this way is handed to the caller and not entered in the sheet's table.
    EXPECT_EQ(sheet.symbols.sym_find("LOOSE"), nullptr);
}

TEST_F(Reader, TracesOfEveryKindLieWhereTheFileSays) {
    // The last number of an *LT row combines direction and extra bits: 20 is 16 + 4, a horizontal
    // wire with 40, and 37 is 32 + 5, a vertical one with 80. Code 6 with the fixed value 10 and
    // the range 10 to 30 solves x - y = 10 with x + y from 10 to 30, which is 10,0 to 20,10. An
    // *LV line that happens to be horizontal is filed as one, as the drawing line from 0,0 to 5,0
    // shows.
    load("*LT 1 20\n10 50 3 0 4\n10 90 9 0 4\n60 70 3 241 20;\n*LT 1 5\n0 9 1 0 37;\n*LT 1 10\n10 30 1 0 6\n10 30 1 0 "
         "7;\n"
         "*LV 1 7 9 0 0 65535 0 3\n;\n*lv 2 0 0 5 0 4 0 3\n*LA 2 0 0 10 5760 -5760 4 0 8\n");
    EXPECT_THAT(traces(TraceClass::connection),
                ElementsAre("kind 1: 10,20 50,20 net 3 flags 0 0", "kind 1: 60,20 70,20 net 3 flags F1 40",
                            "kind 2: 5,0 5,9 net 1 flags 0 80", "kind 4: 10,0 20,10 net 1 flags 0 0",
                            "kind 8: 10,0 20,-10 net 1 flags 0 0", "kind 16: 0,0 7,9 net 65535 flags 0 0"));
    EXPECT_THAT(traces(TraceClass::drawing),
                ElementsAre("kind 1: 0,0 5,0 net 4 flags 0 0", "kind 32: 0,10 10,0 net 4 flags 0 0"));
}

TEST_F(Reader, OfTwoDotsOnAPointTheFirstStays) {
    load("*V 10\n5 3 1 1\n5 4 0 0;\n");
    // The two ones in the record end up in separate halves of the byte, as 0x11.
    EXPECT_EQ(sheet.pads.pad_find({10, 5})->data(), (pad_data{3, 0x11}));
    EXPECT_EQ(sheet.pads.pads_in_use(), 1);
}

TEST_F(Reader, FieldsMayBeHexadecimalOrReal) {
    machine.write_file("fields", "\n0xFFFF0001 -12.5e1 1e99 1.2.3 ");
    const std::unique_ptr<scanner> source = scan_fopen("fields");
    EXPECT_EQ(read_hexadecimal(*source, blank_or_line_end), 0xFFFF0001);
    EXPECT_EQ(read_real(*source, blank), -125.0F);
    // A field that fails is still consumed, so the next read starts after it: 1e99 is too big for
    // a float, 1.2.3 is no number, and then the file ends.
    for (const ReadStatus status : {ReadStatus::bad_field, ReadStatus::bad_field, ReadStatus::end_of_file})
        EXPECT_EQ(read_status_of([&] { read_real(*source, blank); }), status);
}

} // namespace
} // namespace quastell::schematic
