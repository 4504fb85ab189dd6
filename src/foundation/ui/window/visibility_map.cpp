/*
 * Stores one bit per screen cell in 16-bit words, with each row starting on a fresh word, so that
 * sets of cells combine word by word. Drawing passes the words from the starting cell onward to
 * _VIDPUTROW, which tests the bits.
 */
#include "foundation/ui/window/visibility_map.h"

#include "foundation/support/core/integers.h"

#include <algorithm>

namespace quastell {

std::size_t VisibilityMap::word_of(ScreenPosition cell) {
    // Column 37 of row 0 is bit 5 of word 2.
    return to_size(cell.row * words_per_row + cell.column / bits_per_word);
}

VisibilityMap::VisibilityMap(ScreenArea area) {
    // Cutting the area to the screen keeps word_of in range; an area wholly outside gives an empty
    // map.
    const int end_row = std::min(area.row + area.height, whole_screen.height);
    const int end_column = std::min(area.column + area.width, whole_screen.width);
    for (int row = std::max(area.row, 0); row < end_row; ++row)
        for (int column = std::max(area.column, 0); column < end_column; ++column)
            words_[word_of({row, column})] |= wrap_u16(1 << column % bits_per_word);
}

VisibilityMap VisibilityMap::without(const VisibilityMap& other) const {
    VisibilityMap rest;
    for (std::size_t i = 0; i < words_.size(); ++i)
        rest.words_[i] = wrap_u16(words_[i] & ~other.words_[i]);
    return rest;
}

void VisibilityMap::add(const VisibilityMap& other) {
    for (std::size_t i = 0; i < words_.size(); ++i)
        words_[i] |= other.words_[i];
}

bool VisibilityMap::owns(ScreenPosition cell) const {
    return whole_screen.contains(cell) && (words_[word_of(cell)] >> cell.column % bits_per_word & 1) != 0;
}

void VisibilityMap::put_row(std::span<const ScreenCell> cells, ScreenPosition start) const {
    if (!whole_screen.contains(start))
        return;
    // The row is cut at the screen edge because the next bits in the map belong to the following
    // row.
    const std::size_t count = std::min(cells.size(), to_size(whole_screen.width - start.column));
    _VIDPUTROW(cells.first(count), start, std::span(words_).subspan(word_of(start)), start.column % bits_per_word);
}

} // namespace quastell
