// The page of cells behind a window, which may be larger than the part that the window shows.
#pragma once

#include "foundation/support/memory/memory.h"
#include "foundation/support/video/display_target.h"
#include "foundation/ui/window/screen_gate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace quastell {

/// The cells lie in one counted block; the row being worked on is kept beside it. Rows and columns must exist.
class VSCR {
public:
    static constexpr int cell_limit = largest_memory_block / sizeof(ScreenCell);

    VSCR(int rows, int columns, std::uint8_t attribute);
    VSCR(const VSCR&) = delete;
    VSCR& operator=(const VSCR&) = delete;

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    /// The cells of a row, until the next call on this screen.
    std::span<const ScreenCell> _VSCRROW(int row);
    ScreenCell _VSCRCELL(int row, int column);

    /// Writes as much of the run as the row holds, and gives the cells written.
    std::span<const ScreenCell> _VSCRPUT(const CellRun& run);

    /// Writes the row being worked on back into the block.
    void _VSCRSYNC();

    /// Scroll a rectangle as BIOS functions 6 and 7 do, from the same registers.
    void _VSCRSCRLUP(const REGSET& registers) { scroll(registers, true); }
    void _VSCRSCRLDN(const REGSET& registers) { scroll(registers, false); }

private:
    void scroll(const REGSET& registers, bool upward);
    std::uint8_t* stored_cell(int row, int column) const;

    int rows_;
    int columns_;
    MemoryBlock cells_;
    std::vector<ScreenCell> cache_;
    std::optional<int> cached_row_;
    bool cache_changed_ = false;
};

/// A screen of blanks in the attribute; null when it would have no cell or more than `cell_limit`.
std::unique_ptr<VSCR> VSCRIST(int rows, int columns, std::uint8_t attribute);

/// If the screen was the current one, none is current afterwards.
void VSCRRLS(std::unique_ptr<VSCR>& screen);

/// The current screen is the active window's. Returns the previous one.
VSCR* VSCRSETCUR(VSCR* screen);

/// The size of the current screen; 0 without one.
int VSCRNROWS();
int VSCRNCOLS();

} // namespace quastell
