// The display target: the one replaceable routine that puts cells on the screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace quastell {

enum class DisplayKind {
    attribute_only = 0,        ///< sets the attribute and keeps the characters
    repeat_keep_attribute = 1, ///< writes data[0] count times
    repeat = 2,                ///< the same with the attribute
    text_keep_attribute = 3,   ///< writes count characters of data
    text = 4,                  ///< the same with the attribute
};

/// So many cells from a position on. Every character stands for its glyph; none acts.
struct CellRun {
    DisplayKind kind = DisplayKind::text;
    int row = 0;
    int column = 0;
    int count = 0;
    std::string_view data;
    std::uint8_t attribute = 0;

    constexpr bool sets_characters() const {
        return kind >= DisplayKind::repeat_keep_attribute && kind <= DisplayKind::text;
    }
    constexpr bool sets_attribute() const {
        return kind == DisplayKind::attribute_only || kind == DisplayKind::repeat || kind == DisplayKind::text;
    }
    /// The character of one of the cells, in a run that sets characters.
    constexpr char character(int cell) const {
        return data[kind >= DisplayKind::text_keep_attribute ? static_cast<std::size_t>(cell) : 0];
    }
};

using DisplayTarget = std::function<void(const CellRun&)>;

/// The target at start. It writes through the BIOS and leaves the cursor behind the last cell.
void _VDSP(const CellRun& run);

void _VDSPSETDSP(DisplayTarget target);

/// Hands a run to the installed target.
void display_cells(const CellRun& run);

} // namespace quastell
