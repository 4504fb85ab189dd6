/*
 * Compiles font sources, loads the result with the program's own stroke_font and compares the
 * strokes it draws. Glyphs are compared as path strings, so a wrong point, a missing pen lift or a
 * changed order shows up as a text difference. The shipped fonts are tested too, for glyphs that
 * look alike.
 */
#include "compiler/font.h"
#include "compiler/source.h"
#include "foundation/font/stroke_font.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <set>

namespace quastell::data {
namespace {

/// With board rules, a step of the grid is 10 either way.
constexpr Lettering grid_by_ten = {.advance = 80, .height = 100};

// Writes M for a move and D for a drawn line, each followed by its end point. With the lettering
// above, the grid point 4,10 becomes 40,100.
std::string strokes(const stroke_font& font, char character) {
    std::string path;
    font.draw_glyph(character, {}, grid_by_ten, [&](Point to, Stroke stroke) {
        path += (stroke == Stroke::move ? "M" : "D") + std::to_string(to.x) + ',' + std::to_string(to.y);
    });
    return path;
}

struct Fonts : testing::Test {
    std::string compiled(std::string_view text) {
        machine.write_file("source.txt", text);
        return compile_font(machine.directory() + "/source.txt");
    }

    platform::ScriptedMachine machine;
};

TEST_F(Fonts, GlyphsAreDrawnAsTheirSourceHasThem) {
    // This glyph reaches the limits of the grid: 8 across, and from -2 to 11 in height. The blank
    // has no points at all, yet counts as a glyph.
    machine.write_file("more.txt", "\"\\xF8\" 0,-2 8,11\n\" \"");
    machine.write_file("a.fnt", compiled(R"(include more.txt
        "A" 1,0 4,10 7,0 | 2,3 6,3
        "1" 4,0 4,10
        "7" 1,10 7,10
        alternative "7" 7,10 4,0
        other 1,1 2,2)"));

    stroke_font font(FontRules::pcb, Digits::alternative);
    ASSERT_EQ(font.load_font("a.fnt"), FontLoad::loaded);
    // With alternative digits, 7 takes its second drawing, while 1 has none and keeps the plain
    // one. B is not in the source, so it gets the strokes given under other.
    const std::pair<char, std::string_view> glyphs[] = {
        {'A', "M10,0D40,100D70,0M20,30D60,30"},
        {'\xF8', "M0,-20D80,110"},
        {' ', ""},
        {'1', "M40,0D40,100"},
        {'7', "M70,100D40,0"},
        {'B', "M10,10D20,20"},
    };
    for (const auto& [character, path] : glyphs)
        EXPECT_EQ(strokes(font, character), path) << character;
}

TEST_F(Fonts, AFaultySourceStopsTheBuildAtItsLine) {
    // A stroke needs two points, so a bar or the end of the line after a single point is a fault.
    const std::pair<std::string_view, std::string_view> faults[] = {
        {"\"A\" 1,0 9,0", "source.txt:1: '9' is not a number from 0 to 8"},
        {"\"A\" 1,0 1,12", "from -2 to 11"},
        {"\"A\" 1,0 | 2,0 3,0", "'|' is not a point"},
        {"\"A\" 1,0", "ends too early"},
        {"\"A\"\n\"A\"", ":2: this glyph is drawn twice"},
        {"\"AB\"", "one character"},
        {"alternative \"A\"", "only a digit"},
    };
    for (const auto& fault : faults)
        EXPECT_THAT([&] { compiled(fault.first); },
                    testing::ThrowsMessage<CompileError>(testing::HasSubstr(fault.second)));
}

TEST_F(Fonts, EachShippedOneServesBothSidesAndTellsAllPrintableCharactersApart) {
    for (const char* name : {"IBM.FNT", "sv110.fnt"}) {
        for (const FontRules rules : {FontRules::pcb, FontRules::schematic}) {
            for (const Digits digits : {Digits::plain, Digits::alternative}) {
                stroke_font font(rules, digits);
                ASSERT_EQ(font.load_font(name), FontLoad::loaded) << name;
                EXPECT_EQ(strokes(font, ' '), "");
                // The set starts with the empty path and with what character 1 draws. A failing
                // insert below therefore means that a character is blank, looks like that one, or
                // looks like an earlier character.
                std::set<std::string> glyphs = {"", strokes(font, '\x01')};
                for (char character = '!'; character <= '~'; ++character)
                    EXPECT_TRUE(glyphs.insert(strokes(font, character)).second) << name << ' ' << character;
            }
        }
    }
}

} // namespace
} // namespace quastell::data
