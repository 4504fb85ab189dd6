/*
 * Builds a tiny font file in memory, letters texts with it and compares the pen's path, written
 * out as text, with the expected strokes. The same file is read under the pcb and the schematic
 * rules, whose heights, widths and overlines differ. Further tests cover justification, bounds,
 * drawing without a font, and loading from a scripted machine, where a refused file must not
 * disturb the font already loaded.
 */
#include "foundation/font/stroke_font.h"
#include "foundation/support/core/bytes.h"
#include "foundation/support/text/format.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using namespace std::string_literals;

// 266 entries of two bytes each.
constexpr std::size_t table_size = 532;

/// In a cell of 14 rows, '/' runs from the start of the baseline to the top right corner and the alternative '0' is a
/// dot at the top left. All other characters are blank.
std::string font_file(const std::string& cell = "\x09\x0e\x00"s) {
    std::string file;
    // The entries are offsets from the start of the file: 532 is the blank, 533 the slash and 536
    // the alternative '0', whose entry 256 lies just past the 256 plain characters.
    for (int entry = 0; entry < 266; ++entry)
        append_u16(file, entry == '/' ? table_size + 1 : entry == 256 ? table_size + 4 : table_size);
    return file + "\xff" + "\x82\x7d\xff" + "\x8d\x0d\xff" + cell;
}

stroke_font font_of(FontRules rules, Digits digits = Digits::plain, const std::string& file = font_file()) {
    stroke_font font(rules, digits);
    EXPECT_TRUE(font.font_read(bytes_of(file)));
    return font;
}

// Writes the path as M for a move and D for a drawn stroke, so that one string comparison checks
// order, kind and position.
std::string strokes(const stroke_font& font, std::string_view text, const Lettering& lettering = {72, 140}) {
    std::string path;
    font.stroke_text(text, {}, lettering, [&](Point to, Stroke stroke) {
        append_data(path, "%c%d,%d ", stroke == Stroke::move ? 'M' : 'D', to.x, to.y);
    });
    return path;
}

// A '^' switches the overline and takes no room: after one blank both the slash and the line start
// at 72. The schematic rules end the slash 8 short of the next character, at 136 instead of 144.
TEST(StrokeFont, EachEditorsRulesPlaceGlyphsAndOverlines) {
    EXPECT_EQ(strokes(font_of(FontRules::pcb), " ^/^ "), "M72,0 D144,154 M72,195 D144,195 ");
    EXPECT_EQ(strokes(font_of(FontRules::schematic), " ^/^ "), "M72,0 D136,143 M72,169 D144,169 ");

    // With 3 instead of 0 as the last cell byte the slash is 48 wide instead of 64 and starts at
    // 6.
    stroke_font gapped = font_of(FontRules::schematic, Digits::plain, font_file("\x09\x0e\x03"));
    gapped.text_height_factor = 1000;
    EXPECT_EQ(strokes(gapped, "/"), "M6,0 D54,110 ");
}

// A quarter turn takes (72, 0) to (0, 72), and a negative angle mirrors x. An overline left open
// runs to the end of the text, here 3 * 72 = 216, and one closed at once still leaves a dot.
// Without width or height nothing is drawn.
TEST(StrokeFont, TextsTurnMirrorAndOverlineToTheirEnd) {
    const stroke_font font = font_of(FontRules::pcb);
    EXPECT_EQ(strokes(font, " /", {72, 140, quarter_turn}), "M0,72 D-154,144 ");
    EXPECT_EQ(strokes(font, " /", {72, 140, -full_turn}), "M-72,0 D-144,154 ");
    EXPECT_EQ(strokes(font, " ^  "), "M72,195 D216,195 ");
    EXPECT_EQ(strokes(font, "^^"), "M0,195 D0,195 ");
    EXPECT_EQ(strokes(font, "^/", {0, 140}), "");
    EXPECT_EQ(strokes(font, "^/", {72, 0}), "");
}

TEST(StrokeFont, AlternativeDigitsAndTheBoxOfNoFont) {
    EXPECT_EQ(strokes(font_of(FontRules::pcb), "0"), "");
    stroke_font font = font_of(FontRules::pcb, Digits::alternative);
    EXPECT_EQ(strokes(font, "0"), "M0,154 D0,154 ");
    // Without a font a character becomes a closed box that reaches below the baseline.
    font.unload_font();
    EXPECT_EQ(strokes(font, "0"), "M0,-28 D72,-28 D72,154 D0,154 D0,-28 ");
}

// The code modulo 3 shifts x and the code divided by 3 shifts y, by none, half or all of the size.
// The '^' is not counted, so the width is 3 * 10, and code 4 moves x by -15. The pcb rules take
// the height as 130, the schematic ones as 100. Code 9 is out of range and shifts nothing.
TEST(StrokeFont, JustificationMovesTheStart) {
    const struct {
        FontRules rules;
        std::uint8_t code;
        Point start;
    } cases[] = {
        {FontRules::pcb, 4, {-15, -65}}, {FontRules::schematic, 4, {-15, -50}},  {FontRules::pcb, 2, {-30, 0}},
        {FontRules::pcb, 6, {0, -130}},  {FontRules::schematic, 8, {-30, -100}}, {FontRules::pcb, 9, {0, 0}},
    };
    for (const auto& [rules, code, start] : cases)
        EXPECT_EQ(stroke_font(rules).text_justify({}, {10, 100, no_turn, Justification{code}}, text_length("a^bc")),
                  start)
            << int{code};
}

TEST(StrokeFont, BoundsHoldEveryStrokeAndThePen) {
    const stroke_font font = font_of(FontRules::schematic);
    // The strokes span (10, 20) to (146, 163), and half the pen of 3, rounded up to 2, is added on
    // each side. An empty text gets no such margin.
    EXPECT_EQ(font.text_bounds("//", {10, 20}, {72, 140}, 3), (Box{{8, 18}, {148, 165}}));
    EXPECT_EQ(font.text_bounds("", {10, 20}, {72, 140}, 4), (Box{{10, 20}, {10, 20}}));
}

TEST(StrokeFont, ABadFileIsRefusedAndLeavesTheFontAsItWas) {
    platform::ScriptedMachine machine;
    stroke_font font(FontRules::schematic, Digits::alternative);
    EXPECT_EQ(font.load_font("none.fnt"), FontLoad::missing);
    machine.write_file("test.fnt", font_file());
    ASSERT_EQ(font.load_font("test.fnt"), FontLoad::loaded);

    // In order: an empty file, one cut off within the table, two with a zero in the cell, an entry
    // for 'A' that leads away from the glyphs, a last glyph without its end byte, and a file too
    // long for 16-bit offsets. The s suffix keeps the zero bytes, at which a plain literal would
    // end.
    const std::string bad_files[] = {
        "",
        font_file().substr(0, 100),
        font_file("\x00\x0e\x00"s),
        font_file("\x09\x00\x00"s),
        font_file().replace(2 * 'A', 2, "\x00\x40"s),
        font_file().erase(table_size + 6, 1),
        font_file(std::string(70000, '\x09')),
    };
    for (const std::string& file : bad_files) {
        machine.write_file("test.fnt", file);
        EXPECT_EQ(font.load_font("test.fnt"), FontLoad::bad) << &file - bad_files;
    }
    // Still the slash of the first, good file.
    EXPECT_EQ(strokes(font, "/"), "M0,0 D64,143 ");
}

} // namespace
} // namespace quastell
