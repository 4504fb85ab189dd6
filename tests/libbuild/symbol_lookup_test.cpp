// The lookup is tested on what the compilers write.
#include "libbuild/svcomp.h"
#include "libbuild/tolvar.h"
#include "platform/scripted/scripted_machine.h"
#include "schematic/lookup/symbol_lookup.h"

#include <gmock/gmock.h>

namespace quastell::schematic {
namespace {

using namespace std::string_literals;

// A list runs on over a line break until its semicolon. The name is padded with blanks, the second
// attribute has blanks around its equals sign and the third has an empty value, so the readers
// must cope with all of these.
const std::string gate = "*S74LS00      \r\n40 80\r\n"
                         "1,4612,0,0,40,-2,\r\n40,80;\r\n"
                         "1,2,10,20,\r\n10,0,30,40;\r\n"
                         "20,40,8,0,-5760,4,17,2;\r\n"
                         "1 -2 3 4 35 7 211 REFDES=U?\r\n0 0 0 0 40000 1 0 # = 1,4 \r\n5 5 5 5 9 1 0 NOTE=\r\n;\r\n";

// The smallest useful symbol: two outline points and empty lists of pins, arcs and attributes.
// Tests tell boxes of the same name apart by their width.
std::string box(const std::string& name, int width) {
    return "*S" + name + "\n" + std::to_string(width) + " 8\n0,0,2,2;\n;\n;\n;\n";
}

SymbolDraft definition_of(const sch_symbol& symbol) {
    SymbolDraft draft{.size = symbol.size(),
                      .outline = {symbol.outline().begin(), symbol.outline().end()},
                      .pins = {symbol.pins().begin(), symbol.pins().end()},
                      .arcs = {symbol.arcs().begin(), symbol.arcs().end()}};
    // The flag `outside` is cleared in the copy, so that it cannot make two otherwise equal
    // definitions differ.
    for (const sch_attr& attribute : symbol.attributes())
        draft.attributes.emplace_back(attribute).outside = false;
    return draft;
}

class SymbolLookup : public testing::Test {
protected:
    /// Makes the three kinds of library. A program's run ends all that was on the heap, so this comes before `sheet`.
    void make_libraries(const std::string& text) {
        // The setting lets both programs find "plain" by its bare name in lib. A failed assertion
        // here leaves only this helper, not the test that called it.
        machine.write_file("scavo.set", "SCHPATH = lib\n");
        machine.write_file("lib/plain.sch", text);
        ASSERT_EQ(machine.run(svcomp::run, {"plain", "compiled"}), 0) << machine.output();
        ASSERT_EQ(machine.run(tolvar::run, {"plain", "classic"}), 0) << machine.output();
    }

    // Built on first use, which lets a test run the programs before any sheet exists.
    Sheet& sheet() { return sheet_ ? *sheet_ : sheet_.emplace(Settings(), glyph_cell(), host_); }

    SymbolDraft load(const std::string& library, std::string_view name) {
        // Without clearing, a symbol loaded from the previous library would be found in the sheet
        // and the next library would never be read.
        sch_clear(sheet());
        const sch_symbol* symbol = sym_find_or_load(sheet(), library, name);
        return symbol ? definition_of(*symbol) : SymbolDraft();
    }

    // The first two names get the extension .lib from the lookup; the third brings its own.
    static constexpr const char* libraries[] = {"lib\\compiled", "lib\\classic", "lib\\plain.sch"};
    platform::ScriptedMachine machine;

private:
    // Members are destroyed in reverse order, so the sheet goes before the host it was given, and
    // the machine goes last.
    Host host_;
    std::optional<Sheet> sheet_;
};

TEST_F(SymbolLookup, AllKindsOfLibraryGiveTheSameDefinition) {
    // The wanted symbol stands between two others that are out of alphabetical order, so neither
    // its place nor the order of the text may matter.
    make_libraries("*P SCV\r\n1 10 00000000\r\n0, 0, 9, 9, 50;\r\n" + box("Z", 4) + gate + box("A", 6) + "**\r\n");
    const AttributeLayout shown{{1, -2}, {3, 4}, 35, 7, Anchor::middle_left, 1, Visibility::name_and_value};
    const AttributeLayout huge{{0, 0}, {0, 0}, 40000, 1};
    const AttributeLayout hidden{{5, 5}, {5, 5}, 9, 1};
    const SymbolDraft expected{
        .size = {40, 80},
        .outline = {{1, 4612}, {0, 0}, {40, -2}, {40, 80}},
        .pins = {{PinKind::dot, Side::left, {10, 20}}, {PinKind::dot_clock, Side::right, {30, 40}}},
        .arcs = {{{20, 40}, 8, Angle{-5760}, Angle{5760}, {4, 1, LineStyle::dash_dot}}},
        .attributes = {sch_attr(shown, "REFDES", "U?"), sch_attr(huge, "#", "1,4"), sch_attr(hidden, "NOTE", "")},
    };
    // The name is found despite a leading blank and small letters, but a mere beginning of it,
    // "74LS0", is not a match.
    for (const char* library : libraries) {
        EXPECT_TRUE(load(library, " 74ls00") == expected) << library;
        EXPECT_EQ(lib_load_symbol(sheet(), library, "74LS0"), not_in_library) << library;
    }
    // The two binary kinds are also read through an opened library, where the full file name is
    // given.
    for (const char* path : {"lib\\compiled.lib", "lib\\classic.lib"}) {
        sch_clear(sheet());
        ASSERT_EQ(lib_read_symbol(sheet(), *library::lb_open(path), "74LS00"), ReadStatus::ok) << path;
        EXPECT_TRUE(definition_of(*sheet().symbols.sym_find("74LS00")) == expected) << path;
    }
}

TEST_F(SymbolLookup, ItemsBeyondTheLimitsAreDroppedAndWhatFollowsIsStillRead) {
    std::string points;
    // The loop writes 259 points and the line below adds the last, 260 in all. The outline keeps
    // 250, and the pin behind the surplus must still come out whole.
    for (int point = 1; point < 260; ++point)
        points += "2,2,";
    make_libraries("*SBIG\n4 4\n" + points + "2,2;\n2,1,6,8;\n;\n;\n");
    for (const char* library : libraries) {
        const SymbolDraft big = load(library, "BIG");
        EXPECT_EQ(big.outline.size(), 250U) << library;
        EXPECT_THAT(big.pins, testing::ElementsAre(SymbolPin{PinKind::clock, Side::top, {6, 8}})) << library;
    }
}

TEST_F(SymbolLookup, AnOldFileEndsItsAttributesOnTheirLastLine) {
    // Here the semicolon directly follows the last attribute instead of standing on a line of its
    // own. It must not become part of the value, and NEXT must not be taken for more attributes.
    make_libraries("*P SCV\n1 0\n0,0,9,9,0,50;\n*SOLD\n4 4\n;\n;\n;\n0 0 0 0 35 4 3 A=B;\n" + box("NEXT", 4));
    for (const char* library : libraries) {
        const SymbolDraft old = load(library, "OLD");
        ASSERT_EQ(old.attributes.size(), 1U) << library;
        EXPECT_EQ(old.attributes[0].value(), "B") << library;
    }
}

TEST_F(SymbolLookup, TheFirstLibraryOfTheListThatHasTheSymbolWins) {
    // The header says version 11, where the other tests use 10 and 0. This library is passed over,
    // so its R of width 2 is not the one found.
    machine.write_file("lib/newer.lib", "*P SCV\n1 11 0\n" + box("R", 2));
    machine.write_file("lib/one.lib", box("R", 4) + "*SCUT\n4 4\n0,");
    machine.write_file("two.txt", box("R", 6) + box("C", 6) + box("CUT", 6));
    sheet().settings.libraries = {"", "missing", "newer", "one", ".\\two.txt"};
    // The empty first entry ends the search, so nothing is found until the list is compacted.
    EXPECT_EQ(sym_get(sheet(), "R"), nullptr);

    lib_list_compact(sheet().settings.libraries);
    const sch_symbol* resistor = sym_get(sheet(), "R");
    ASSERT_TRUE(resistor);
    EXPECT_EQ(resistor->size().width, 4);
    // The R already in the sheet is returned, although two.txt has its own of width 6.
    EXPECT_EQ(sym_find_or_load(sheet(), "two.txt", "r"), resistor);
    EXPECT_TRUE(sym_get(sheet(), "c"));
    // The first library that has CUT breaks off inside its outline. The whole CUT in two.txt is
    // not used in its place.
    EXPECT_EQ(sym_get(sheet(), "CUT"), nullptr);
    EXPECT_EQ(sym_get(sheet(), "L"), nullptr);
}

TEST_F(SymbolLookup, ADamagedMemberIsNoSymbol) {
    make_libraries(gate + box("NEXT", 4));
    // Where the compiled form of the gate begins in the file. The offsets below depend on the
    // exact text of `gate` and on its being the first symbol.
    constexpr std::size_t record = 55'034;
    const struct {
        const char* fault;
        const char* library;
        std::size_t offset;
        std::string bytes;
    } cases[] = {
        {"one attribute more than there is", "compiled", record + 6, "\4"},
        {"huge count", "compiled", record, "\xff\xff"},
        {"side of a pin", "compiled", record + 33, "\4"},
        {"name beyond its pool", "compiled", record + 65, "\x0f"},
        {"value beyond the file", "compiled", record + 67, "\xff\xff"},
        {"pool in the directory", "compiled", 26, "\0\0"s},
        {"pool beyond the file", "compiled", 32, "\1"},
        {"text that goes on behind its member", "classic", 26, "\x20"},
    };
    for (const auto& [fault, library, offset, bytes] : cases) {
        // As many bytes are replaced as are put in, so everything behind them keeps its offset.
        machine.write_file("bad.lib",
                           machine.read_file("lib/"s + library + ".lib").replace(offset, bytes.size(), bytes));
        EXPECT_EQ(lib_load_symbol(sheet(), "bad", "74LS00"), not_in_library) << fault;
        // A load that fails midway must leave no partial symbol in the sheet, and the undamaged
        // neighbour must still load.
        EXPECT_EQ(sheet().symbols.sym_find("74LS00"), nullptr) << fault;
        EXPECT_EQ(lib_load_symbol(sheet(), "bad", "NEXT"), ReadStatus::ok) << fault;
    }
}

} // namespace
} // namespace quastell::schematic
