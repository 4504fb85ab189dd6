#include "foundation/font/stroke_font.h"

#include "foundation/app/file_helpers.h"
#include "foundation/support/core/bytes.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quastell {
namespace {

constexpr std::size_t character_entries = 256;
constexpr std::size_t digit_entries = 10;
constexpr std::size_t entry_size = 2;
constexpr std::size_t cell_bytes = 3;

/// The table's offsets reach no further.
constexpr std::size_t largest_file = 0x10000 + cell_bytes;

constexpr std::uint8_t end_of_glyph = 255;
constexpr std::uint8_t move_bit = 0x80;
constexpr int baseline_row = 2;

constexpr std::array<std::uint8_t, 5> box_glyph = {0x80, 0x70, 0x7D, 0x0D, 0x00};

std::size_t glyph_offset(std::span<const std::uint8_t> glyphs, std::size_t entry) {
    return read_u16(glyphs, entry * entry_size);
}

/// Whether every glyph starts inside the file and meets an end mark before the file does.
bool glyphs_are_whole(std::span<const std::uint8_t> glyphs, std::size_t entries) {
    if (glyphs.size() < entries * entry_size)
        return false;
    const auto usable =
        static_cast<std::size_t>(glyphs.rend() - std::find(glyphs.rbegin(), glyphs.rend(), end_of_glyph));
    for (std::size_t entry = 0; entry < entries; ++entry)
        if (glyph_offset(glyphs, entry) >= usable)
            return false;
    return true;
}

/// `value` * `times` / `over`, held to a size that leaves room to add and to turn.
int scaled(std::int64_t value, std::int64_t times, int over = 1) {
    constexpr std::int64_t limit = coordinate_limit / 4;
    return static_cast<int>(std::clamp(value * times / over, -limit, limit));
}

Point turned(Point offset, Angle angle) {
    return angle == no_turn ? offset : rotate_point(offset, angle);
}

Point next_origin(Point origin, const Lettering& lettering) {
    const Point next = origin + turned({lettering.advance, 0}, lettering.angle);
    return {std::clamp(next.x, -coordinate_limit, coordinate_limit),
            std::clamp(next.y, -coordinate_limit, coordinate_limit)};
}

/// How far before the position a text starts, along one axis: 0 not at all, 1 half its size, 2 all of it.
int set_back(int alignment, int size) {
    return alignment == 0 ? 0 : alignment == 1 ? size >> 1 : size;
}

} // namespace

int text_length(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != overline_mark; }));
}

FontLoad stroke_font::load_font(std::string_view file_name) {
    std::optional<FoundFile> found = path_fopen(file_name, FileMode::binary);
    if (!found)
        return FontLoad::missing;
    std::vector<std::uint8_t> bytes(largest_file + 1);
    bytes.resize(found->file.read(bytes));
    const bool whole = !found->file.failed() && bytes.size() <= largest_file;
    return whole && font_read(bytes) ? FontLoad::loaded : FontLoad::bad;
}

bool stroke_font::font_read(std::span<const std::uint8_t> file) {
    glyph_cell cell;
    if (rules_ == FontRules::schematic) {
        if (file.size() < cell_bytes)
            return false;
        const auto metrics = file.last(cell_bytes);
        cell = {.columns = metrics[0], .rows = metrics[1], .gap = metrics[2]};
        file = file.first(file.size() - cell_bytes);
    }
    const std::size_t entries = character_entries + (digits_ == Digits::alternative ? digit_entries : 0);
    if (cell.columns == 0 || cell.rows == 0 || !glyphs_are_whole(file, entries))
        return false;
    cell_ = cell;
    glyphs_.assign(file.begin(), file.end());
    return true;
}

void stroke_font::unload_font() {
    font_free();
    cell_ = {};
}

Point stroke_font::text_justify(Point position, const Lettering& lettering, int length) const {
    if (lettering.justification <= Justification::bottom_left || lettering.justification > Justification::top_right)
        return position;
    constexpr int per_row = 3;
    const int code = static_cast<int>(lettering.justification);
    const int height = rules_ == FontRules::pcb ? cell_height(lettering) : lettering.height;
    const Point back = {set_back(code % per_row, scaled(lettering.advance, length)), set_back(code / per_row, height)};
    return position + turned(-back, lettering.angle);
}

void stroke_font::stroke_text(std::string_view text, Point position, const Lettering& lettering,
                              StrokeCallback stroke) const {
    set_text(text, position, lettering, Glyphs::drawn, stroke);
}

void stroke_font::stroke_overlines(std::string_view text, Point position, const Lettering& lettering,
                                   StrokeCallback stroke) const {
    set_text(text, position, lettering, Glyphs::skipped, stroke);
}

Point stroke_font::draw_glyph(char character, Point origin, const Lettering& lettering, StrokeCallback stroke) const {
    for (const std::uint8_t code : strokes_of(character))
        stroke(origin + turned(grid_offset(code & ~move_bit, lettering), lettering.angle),
               (code & move_bit) != 0 ? Stroke::move : Stroke::draw);
    return next_origin(origin, lettering);
}

void stroke_font::text_overline(Point origin, const Lettering& lettering, int count, StrokeCallback stroke) const {
    const int height = rules_ == FontRules::pcb ? scaled(cell_height(lettering), cell_.rows + 1, cell_.rows)
                                                : cell_height(lettering) / cell_.rows * (cell_.rows - 1);
    stroke(origin + turned({0, height}, lettering.angle), Stroke::move);
    stroke(origin + turned({scaled(lettering.advance, count), height}, lettering.angle), Stroke::draw);
}

Box stroke_font::text_bounds(std::string_view text, Point position, const Lettering& lettering, int pen_width) const {
    std::optional<Box> bounds;
    stroke_text(text, position, lettering,
                [&](Point to, Stroke) { bounds = bounds ? bounds->including(to) : Box{to, to}; });
    return bounds ? bounds->grown((pen_width + 1) >> 1) : Box{position, position};
}

void stroke_font::set_text(std::string_view text, Point position, const Lettering& lettering, Glyphs glyphs,
                           StrokeCallback stroke) const {
    if (lettering.advance == 0 || lettering.height == 0)
        return;
    Point origin = text_justify(position, lettering, text_length(text));
    // The marks cut the text into runs, of which every second one has a line over it.
    for (bool overlined = false;; overlined = !overlined) {
        const std::string_view run = text.substr(0, text.find(overline_mark));
        const Point run_origin = origin;
        for (const char character : run)
            origin = glyphs == Glyphs::drawn ? draw_glyph(character, origin, lettering, stroke)
                                             : next_origin(origin, lettering);
        if (overlined)
            text_overline(run_origin, lettering, static_cast<int>(run.size()), stroke);
        if (run.size() == text.size())
            return;
        text.remove_prefix(run.size() + 1);
    }
}

std::span<const std::uint8_t> stroke_font::strokes_of(char character) const {
    if (!loaded())
        return box_glyph;
    std::size_t entry = static_cast<unsigned char>(character);
    if (digits_ == Digits::alternative && character >= '0' && character <= '9')
        entry += character_entries - '0';
    const auto strokes = std::span(glyphs_).subspan(glyph_offset(glyphs_, entry));
    return {strokes.begin(), std::find(strokes.begin(), strokes.end(), end_of_glyph)};
}

Point stroke_font::grid_offset(int grid_point, const Lettering& lettering) const {
    const int column = grid_point / cell_.rows + cell_.gap / 2;
    const int row = grid_point % cell_.rows;
    const int closed_up = rules_ == FontRules::pcb ? 1 : 0;
    return {scaled(column, lettering.advance, cell_.columns + cell_.gap - closed_up),
            scaled(row - baseline_row, cell_height(lettering), cell_.rows - closed_up)};
}

int stroke_font::cell_height(const Lettering& lettering) const {
    constexpr int per_mille = 1000;
    return scaled(lettering.height, text_height_factor, per_mille);
}

} // namespace quastell
