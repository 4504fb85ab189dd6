/*
 * Round trips are the core here: record text is loaded into the fixture's sheet, written to a file
 * and loaded again, and a Contents snapshot from before is compared with one from after. The first
 * snapshot has to be taken before the second load, because both loads fill the same sheet. Other
 * tests compare the written text itself, character by character. The last ones call the record
 * writers with a shifted origin, or with a refusal or a disk error set up, and look at what got
 * into the file.
 */
#include "foundation/support/files/input_file.h"
#include "schematic/drawing.h"
#include "schematic/writer/record_writers.h"
#include "schematic/writer/sheet_writer.h"

#include <random>

namespace quastell::schematic {
namespace {

/// What a sheet holds, as plain values. The lists that a reader fills from the head can be taken backwards.
struct Contents {
    // The snapshot copies values instead of keeping references, since the sheet is loaded again
    // before the comparison. Symbol attributes are taken in list order even when backwards is set:
    // the reader keeps their order, while the attributes of the sheet and of a component, and the
    // texts, come back reversed.
    Contents(Sheet& sheet, bool backwards)
        : header(sheet.settings.customer, sheet.corners, sheet.grid.grid_get(), sheet.hierarchy_file),
          attributes(copy_of(sheet.attributes, backwards)),
          texts(copy_of(sheet.texts, backwards)) {
        sheet.symbols.sym_list_walk([&](const sch_symbol& symbol) {
            symbols.emplace_back(symbol.name(),
                                 SymbolDraft{symbol.size(), copy_of(symbol.outline()), copy_of(symbol.pins()),
                                             copy_of(symbol.arcs()), copy_of(symbol.attributes())});
            return true;
        });
        // The symbol is recorded by name, not by pointer, so that two loads which build their own
        // symbols can still compare equal.
        for (const sch_comp& component : sheet.components)
            components.emplace_back(component.symbol->name(), component.placement,
                                    copy_of(component.attributes, backwards));
        for (const TraceClass trace_class : trace_classes)
            sheet.traces.trc_walk_plain(trace_class, all_kinds, [&](const trace& t) {
                traces.emplace_back(trace_class, t.kind(), t.trc_ends(), t.trc_extent(), t.values());
                return true;
            });
        // The comma expression stores the dot and then yields true, the result that the other two
        // walks return explicitly.
        sheet.pads.pad_walk_plain([&](const pad& dot) { return dots.emplace_back(dot.position(), dot.data()), true; });
    }

    template <class List>
    static std::vector<typename List::value_type> copy_of(const List& list, bool backwards = false) {
        std::vector<typename List::value_type> items(list.begin(), list.end());
        if (backwards)
            std::reverse(items.begin(), items.end());
        return items;
    }

    // Vectors compare element by element in order, so a reversed list counts as different unless
    // one of the snapshots was taken backwards.
    bool operator==(const Contents&) const = default;

    std::tuple<std::string, Box, int, std::string> header;
    std::vector<sch_attr> attributes;
    std::vector<TextItem> texts;
    std::vector<std::pair<std::string, SymbolDraft>> symbols;
    std::vector<std::tuple<std::string, Placement, std::vector<sch_attr>>> components;
    std::vector<std::tuple<TraceClass, TraceKind, gline, Box, TraceValues>> traces;
    std::vector<std::pair<Point, pad_data>> dots;
};

class SheetWriter : public Drawing {
protected:
    // Closing comes before reading, so that buffered text has reached the file and a late write
    // error shows in the result of close. Text mode on both sides lets the expected strings use
    // plain line ends.
    static std::string written_by(FunctionRef<void(OutputFile&)> write) {
        OutputFile file = OutputFile::create("written.sch", FileMode::text).value();
        write(file);
        EXPECT_TRUE(file.close());
        return read_file("written.sch", FileMode::text).value();
    }

    std::string written() {
        return written_by([&](OutputFile& file) { EXPECT_EQ(sch_write(file, sheet), WriteStatus::ok); });
    }

    // One round trip reverses the lists filled from the head, hence the backwards second snapshot.
    // Texts read as one, two are held as two, one; they are written in that order and then held as
    // one, two, which taken backwards equals the first snapshot.
    void expect_same_after_rereading(const std::string& file) {
        load_file(file);
        const Contents first(sheet, false);
        const std::string text = written();
        // The reader keeps the old corners when a file gives none. Without this reset, a writer
        // that left them out would still pass.
        sheet.corners = {};
        load_file(text);
        EXPECT_EQ(sheet.version, current_version);
        EXPECT_TRUE(Contents(sheet, true) == first) << file << "was written as\n" << text;
    }
};

// In an *LT group the first line gives the fixed coordinate and the rows give ranges along it: 20
// with 10 50 and code 4 is the wire from 10,20 to 50,20. Code 6 fixes x - y and ranges over x + y,
// so -10 with 10 50 runs from 0,10 to 20,30. Both symbol names fill the twelve columns, and the
// lists filled from the head hold at most one entry, so neither padding nor reversal disturbs the
// comparison.
const std::string every_record = R"(*P ACME
1 10 00000000
-2923, -2066, 2923, 2067, 25;
*R BOARD
*SGATE_OF_FOUR
40 80
1,4355,0,0,40,0,40,80,0,80,0,0,
20,-40;
0,2,10,10,
10,0,30,40;
20,40,10,-5760,5760,3,1,2;
1 2 3 4 35 4 195 REFDES=U?
5 6 0 10 20 3 128 #=1
;
*SWITHOUT_PINS
10 10
;
;
;
0 0 5 5 35 4 0 NOTE=
;
*C 100 -200 5 GATE_OF_FOUR
1 2 3 4 35 4 195 REFDES=U1 = 100% *
;
*C 0 0 0 WITHOUT_PINS
;
*A 10 20 10 20 35 4 147 LABEL=CLK
*LT 1 20
10 50 3 0 4
60 90 65535 1 4;
*LT 1 20
10 50 3 0 5;
*LT 1 -10
10 50 3 0 6;
*LT 1 35
-15 25 3 0 7;
*LV 1 0 0 30 10 4 0 3
;
*LA 1 5 6 70 2880 5760 4 0 8
;
*LT 2 20
10 50 12 0 4;
*V 100
20 5 0 0
40 5 1 1;
*V 200
20 7 0 0;
*X 7 8 35 14 5760 4 A text; with *stars*

**
)";

TEST_F(SheetWriter, WritesEveryKindOfRecordInTheFormOfTheEditor) {
    load_file(every_record);
    EXPECT_EQ(written(), every_record);
}

TEST_F(SheetWriter, WritesAnEmptySheetAndPadsShortSymbolNames) {
    EXPECT_EQ(written(), "*P SCV\n1 10 00000000\n-2923, -2066, 2923, 2067, 50;\n;\n\n**\n");
    load("*SR\n4 4\n0,0;\n;\n;\n;\n");
    // Eleven blanks after the R fill the name up to twelve columns.
    EXPECT_THAT(written(), testing::HasSubstr("\n*SR           \n4 4\n"));
}

TEST_F(SheetWriter, FilesOfEveryVersionReadBackAsTheSameSheet) {
    const std::string records = "*A 0 0 1 1 35 4 3 A=first\n*A 0 0 2 2 35 4 3 B=second\n"
                                "*X 0 0 35 1 0 0 one\n*X 0 0 35 1 0 18 two\n*LT 1 20\n10 50 3 0 4;\n**\n";
    // The 1.0 and 1.1 files end a list with a semicolon on the line of its last attribute, the 1.9
    // file with one on its own line. Two entries in a list make a wrong order visible.
    const auto with_lists_ended_by = [&](const std::string& end) {
        return "*SR\n40 80\n0,0,40,0;\n0,2,10,10;\n;\n0 0 0 0 35 4 3 A=B\n0 0 0 0 35 4 3 C=D" + end +
               "*C 5 5 7 R\n0 0 0 0 35 4 3 E=F\n0 0 0 0 35 4 3 G=H" + end + records;
    };
    for (const bool as_is : {true, false}) {
        sheet.old_version_no_ask = true;
        sheet.old_attr_as_is = as_is;
        expect_same_after_rereading("*P OLD\n1 0\n0, 0, 900, 800, 7, 10;\n" + with_lists_ended_by(";\n"));
        expect_same_after_rereading("*P OLD\n1 1 0\n0, 0, 900, 800, 7, 10;\n" + with_lists_ended_by(";\n"));
        expect_same_after_rereading("*P OLD\n1 9 123\n0, 0, 900, 800, 10;\n" + with_lists_ended_by("\n;\n"));
        expect_same_after_rereading(every_record);
    }
}

TEST_F(SheetWriter, RandomWiringReadsBackAsTheSameSheet) {
    std::mt19937 random(1);
    // The result lies between -limit and limit, both included: pick(1) takes the draw modulo 3 and
    // subtracts 1.
    const auto pick = [&](int limit) { return static_cast<int>(random() % (2U * limit + 1)) - limit; };
    std::string records;
    for (int count = 0; count < 600; ++count) {
        const Point from{pick(15), pick(15)};
        const int length = pick(9);
        // The step in x is -1, 0 or 1 times the length and the step in y up to twice the length,
        // so level, upright, diagonal and steeper lines turn up, and some without any length.
        records += wire(from, from + Point{pick(1) * length, pick(2) * length}, pick(9) + 9, pick(1) == 0) + dot(from);
        // 23040 is a whole turn, four quarter turns of 5760, so start and sweep go up to a full
        // circle in either direction.
        append_data(records, "*LA 2 %d %d 40 %d %d 3 0 8\n", from.x, from.y, pick(23040), pick(23040));
    }
    expect_same_after_rereading("*P SCV\n1 10 0\n0, 0, 900, 800, 10;\n" + records + "**\n");
}

// The same drawing is made at 7,20 and at 107,1020, and the second is written with 100,1000 taken
// off. A diagonal shows why both coordinates must go into that: x - y is 107 - 1020 = -913, less
// 100 - 1000 = -900, which gives -13, just as 7 - 20 does.
TEST_F(SheetWriter, PositionsAreCountedFromTheOrigin) {
    constexpr Point origin{100, 1000};
    const auto draw = [&](Point at) {
        std::string records = dot(at);
        for (const Point offset : {Point{10, 0}, {0, 10}, {10, 10}, {10, -10}, {10, 3}})
            records += wire(at, at + offset, 1);
        // The component's attribute stays at 1 2 3 4 in both drawings, so the writer has to leave
        // the origin out of it.
        load(records + format_data("*LA 1 %d %d 9 64 64 1 0 8\n*X %d %d 9 1 0 0 t\n*A %d %d %d %d 9 1 0 A=b\n"
                                   "*ST\n2 2\n0,0;\n;\n;\n;\n*C %d %d 0 T\n1 2 3 4 9 1 0 C=d\n;\n",
                                   at.x, at.y, at.x, at.y, at.x, at.y, at.x, at.y, at.x, at.y));
    };
    const auto records_from = [&](Point zero) {
        return written_by([&](OutputFile& file) {
            comp_write_all(file, sheet.components, zero);
            attr_sheet_write(file, sheet.attributes, zero);
            lines_write(file, sheet.traces, zero);
            pad_write_v(file, sheet.pads, zero);
            text_write_all(file, sheet.texts, zero);
        });
    };
    draw({7, 20});
    const std::string near_zero = records_from({});
    draw(origin + Point{7, 20});
    EXPECT_EQ(records_from(origin), near_zero);
}

TEST_F(SheetWriter, AWriteErrorEndsTheLinesWithTheClassInWhichItCame) {
    load(wire({0, 0}, {10, 0}, 1) + wire({0, 5}, {10, 5}, 2) + wire({20, 0}, {20, 9}, 3) +
         "*LV 2 0 30 10 30 4 0 3\n*LV 2 0 40 10 45 4 0 3\n");
    // The wires and buses alone, a group for each line; the drawing lines would follow, and then ";\n".
    constexpr std::string_view wires = "*LT 1 0\n0 10 1 0 4;\n*LT 1 5\n0 10 2 0 4;\n*LT 1 20\n0 9 3 0 5";
    EXPECT_THAT(written_by([&](OutputFile& file) { lines_write(file, sheet.traces); }), testing::StartsWith(wires));

    // Binary mode keeps a line end at one byte, so the distance between the two tell calls can be
    // compared with the length of the literal, 20 + 20 + 18 = 58 bytes.
    OutputFile file = OutputFile::create("failing.sch", FileMode::binary).value();
    machine.fail(platform::DiskStep::write);
    file.write("*P\n");
    // The flush brings the armed failure about before the lines are started. The class being
    // written is still finished, but neither the drawing lines nor the closing semicolon follow.
    file.flush();
    const std::int64_t start = file.tell();
    lines_write(file, sheet.traces);
    EXPECT_EQ(file.tell() - start, std::ssize(wires));
}

TEST_F(SheetWriter, ReportsARefusalAndAWriteError) {
    OutputFile file = OutputFile::create("written.sch", FileMode::text).value();
    host.allows_saving = false;
    EXPECT_EQ(sch_write(file, sheet), WriteStatus::refused);
    // A refusal has to come before the first byte, which also leaves the file fit for the second
    // half of the test.
    EXPECT_EQ(file.tell(), 0);
    host.allows_saving = true;
    machine.fail(platform::DiskStep::write);
    EXPECT_EQ(sch_write(file, sheet), WriteStatus::write_error);
}

} // namespace
} // namespace quastell::schematic
