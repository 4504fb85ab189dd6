/*
 * Keeps a window's text as byte pairs in one block and works on it through a cache of a single
 * row. Reading or writing a cell first loads its row; a write changes just the cache and marks it,
 * and loading another row writes the marked one back. Code that touches the block directly, as
 * scrolling does, must sync first. A per-process pointer, which owns nothing, names the screen
 * whose size outside callers get.
 */
#include "foundation/ui/window/virtual_screen.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/far_memory.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

struct CurrentScreen {
    VSCR* screen = nullptr;
};

platform::PerProcess<CurrentScreen> current;

std::size_t bytes_of(int cells) {
    return to_size(cells) * sizeof(ScreenCell);
}

} // namespace

VSCR::VSCR(int rows, int columns, std::uint8_t attribute)
    : rows_(rows), columns_(columns), cells_(bytes_of(rows * columns)), cache_(to_size(columns)) {
    // MEMPW fills by cell, not by byte, so the count is not doubled.
    MEMPW(cells_.data(), make_word(attribute, ' '), to_size(rows * columns));
}

std::uint8_t* VSCR::stored_cell(int row, int column) const {
    // With 80 columns, row 2, column 3 lies at byte 2 * 163 = 326.
    return cells_.data() + bytes_of(row * columns_ + column);
}

std::span<const ScreenCell> VSCR::_VSCRROW(int row) {
    // An empty cached_row_ differs from every row number, so the first call loads too.
    if (cached_row_ != row) {
        _VSCRSYNC();
        const std::uint8_t* stored = stored_cell(row, 0);
        for (ScreenCell& cell : cache_) {
            cell = make_word(stored[1], stored[0]);
            stored += sizeof cell;
        }
        cached_row_ = row;
    }
    return cache_;
}

ScreenCell VSCR::_VSCRCELL(int row, int column) {
    return _VSCRROW(row)[to_size(column)];
}

std::span<const ScreenCell> VSCR::_VSCRPUT(const CellRun& run) {
    // The row is loaded even for a write, because a run may set just characters or just attributes
    // and the other half must survive.
    _VSCRROW(run.row);
    const auto cells =
        std::span(cache_).subspan(to_size(run.column), to_size(std::min(run.count, columns_ - run.column)));
    int index = 0;
    for (ScreenCell& cell : cells)
        cell = make_word(run.sets_attribute() ? run.attribute : high_byte(cell),
                         run.sets_characters() ? run.character(index++) : low_byte(cell));
    cache_changed_ = true;
    return cells;
}

void VSCR::_VSCRSYNC() {
    if (cached_row_ && cache_changed_) {
        std::uint8_t* stored = stored_cell(*cached_row_, 0);
        for (const ScreenCell cell : cache_) {
            *stored++ = low_byte(cell);
            *stored++ = high_byte(cell);
        }
    }
    // The cached row is forgotten even if it was unchanged, so the block may be altered afterwards
    // without leaving a stale copy.
    cached_row_.reset();
    cache_changed_ = false;
}

void VSCR::scroll(const REGSET& registers, bool upward) {
    _VSCRSYNC();
    // The corners are cut to the screen, and at least one row and column remain. On 25 rows, top 5
    // and bottom 10 give a height of 6. A line count of 0 means the full height, which blanks the
    // rectangle.
    const int top = std::min<int>(high_byte(registers.cx), rows_ - 1);
    const int left = std::min<int>(low_byte(registers.cx), columns_ - 1);
    const int height = std::clamp(high_byte(registers.dx) - top + 1, 1, rows_ - top);
    const int width = std::clamp(low_byte(registers.dx) - left + 1, 1, columns_ - left);
    const int lines = low_byte(registers.ax) == 0 ? height : low_byte(registers.ax);
    const ScreenCell blank = make_word(high_byte(registers.bx), ' ');

    // Rows count from the edge that the text moves toward, so that none is overwritten before it has moved.
    const auto row_from_edge = [&](int n) { return stored_cell(upward ? top + n : top + height - 1 - n, left); };
    for (int n = 0; n < height; ++n) {
        // With height 6 and 2 lines, rows 0 to 3 take the text of rows 2 to 5, and rows 4 and 5
        // become blank.
        if (n + lines < height)
            MEMPP(row_from_edge(n), row_from_edge(n + lines), bytes_of(width));
        else
            MEMPW(row_from_edge(n), blank, to_size(width));
    }
}

std::unique_ptr<VSCR> VSCRIST(int rows, int columns, std::uint8_t attribute) {
    // The product is taken in 64 bits so that large sizes cannot overflow before the limit is
    // tested; the constructor multiplies in int and relies on this.
    if (rows < 1 || columns < 1 || std::int64_t{rows} * columns > VSCR::cell_limit)
        return nullptr;
    return std::make_unique<VSCR>(rows, columns, attribute);
}

void VSCRRLS(std::unique_ptr<VSCR>& screen) {
    // Compared before the reset, while the pointer still identifies the screen.
    if (current->screen == screen.get())
        current->screen = nullptr;
    screen.reset();
}

VSCR* VSCRSETCUR(VSCR* screen) {
    return std::exchange(current->screen, screen);
}

int VSCRNROWS() {
    return current->screen != nullptr ? current->screen->rows() : 0;
}

int VSCRNCOLS() {
    return current->screen != nullptr ? current->screen->columns() : 0;
}

} // namespace quastell
