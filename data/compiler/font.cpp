/*
 * Compiles glyphs drawn as strokes into a font file. read_font collects them in a Font, where
 * named_glyph picks the slot and strokes encodes the points; glyph_of then finds a substitute for
 * each entry not drawn, and compile_font stores equal glyphs once. The table has a fixed size and
 * comes first, so offsets from the start of the file are known while it is being built.
 */
#include "compiler/font.h"

#include "compiler/source.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace quastell::data {
namespace {

// The PCB programs take this cell for granted, so it is the only one that serves both sides of the suite.
constexpr int cell_columns = 9;
constexpr int cell_rows = 14;
constexpr int cell_gap = 0;
constexpr int baseline_row = 2;

constexpr std::size_t character_entries = 256;
constexpr std::size_t table_entries = character_entries + 10;
constexpr std::size_t table_size = 2 * table_entries;
constexpr std::size_t largest_file = 0x7FFF;

// The cell has 9 * 14 = 126 points, numbered 0 to 125, so this bit is free. Even the last point
// with it set is 0xFD, which cannot be taken for the end mark.
constexpr int move_bit = 0x80;
constexpr char end_of_glyph = '\xFF';

// An empty optional means not drawn, unlike a glyph without strokes, which holds just its end
// mark.
struct Font {
    std::array<std::optional<std::string>, table_entries> glyphs;
    std::optional<std::string> other;
};

int grid_point(SourceLine& line) {
    const std::string point = line.word();
    if (std::count(point.begin(), point.end(), ',') != 1)
        line.fail("'" + point + "' is not a point of the form x,y");
    const std::size_t comma = point.find(',');
    const int column = line.number(point.substr(0, comma), 0, cell_columns - 1);
    const int height = line.number(point.substr(comma + 1), -baseline_row, cell_rows - 1 - baseline_row);
    // Points are numbered up each column from the lowest row: 3,4 becomes 3 * 14 + 4 + 2 = 48.
    return column * cell_rows + height + baseline_row;
}

std::string strokes(SourceLine& line) {
    std::string bytes;
    while (!line.at_end()) {
        // The first point of a stroke carries the move bit, and the inner loop demands at least
        // one more. "0,0 8,0" gives 0x82, 0x72 and the end mark.
        bytes += static_cast<char>(grid_point(line) | move_bit);
        do
            bytes += static_cast<char>(grid_point(line));
        while (!line.at_end() && !line.accept("|"));
    }
    return bytes + end_of_glyph;
}

std::optional<std::string>& named_glyph(SourceLine& line, Font& font) {
    if (line.accept("other"))
        return font.other;
    const bool alternative = line.accept("alternative");
    const std::string name = line.quoted();
    if (name.size() != 1)
        line.fail("a glyph is named by one character");
    if (!alternative)
        return font.glyphs[static_cast<unsigned char>(name[0])];
    if (name[0] < '0' || name[0] > '9')
        line.fail("only a digit has an alternative");
    // The alternatives follow the 256 characters, so that of '3' is entry 259.
    return font.glyphs[character_entries + name[0] - '0'];
}

void add_glyph(SourceLine& line, Font& font) {
    std::optional<std::string>& glyph = named_glyph(line, font);
    if (glyph)
        line.fail("this glyph is drawn twice");
    glyph = strokes(line);
}

Font read_font(const std::filesystem::path& source) {
    Font font;
    for (SourceLine& line : read_source(source)) {
        if (line.accept("include")) {
            // Included lines go straight to add_glyph, so an include inside them is not followed.
            // A glyph drawn in both files counts as drawn twice.
            for (SourceLine& included : read_source(source.parent_path() / line.rest()))
                add_glyph(included, font);
        } else {
            add_glyph(line, font);
        }
    }
    return font;
}

// An alternative digit falls back to the plain digit, then to the "other" glyph, and last to an
// empty one.
std::string glyph_of(const Font& font, std::size_t entry) {
    if (font.glyphs[entry])
        return *font.glyphs[entry];
    if (entry >= character_entries)
        return glyph_of(font, '0' + entry - character_entries);
    return font.other.value_or(std::string{end_of_glyph});
}

} // namespace

std::string compile_font(const std::filesystem::path& source) {
    const Font font = read_font(source);
    std::string table;
    std::string glyphs;
    std::map<std::string, std::size_t> offsets;
    for (std::size_t entry = 0; entry < table_entries; ++entry) {
        const auto [stored, is_new] = offsets.try_emplace(glyph_of(font, entry), table_size + glyphs.size());
        const auto& [glyph, offset] = *stored;
        if (is_new)
            glyphs += glyph;
        // Low byte first: the first glyph, at 532 or 0x0214, is stored as 14 02.
        table += {static_cast<char>(offset), static_cast<char>(offset >> 8)};
    }
    const std::string file = table + glyphs + std::string{cell_columns, cell_rows, cell_gap};
    if (file.size() > largest_file)
        throw CompileError(source.string() + ": the font is larger than " + std::to_string(largest_file) + " bytes");
    return file;
}

} // namespace quastell::data
