// The text screen: 80 x 25 cells and a cursor.
#pragma once

#include <array>
#include <cstdint>

namespace quastell::platform {

constexpr int screen_rows = 25;
constexpr int screen_columns = 80;

constexpr std::uint8_t colour_text_mode = 3;

struct Cell {
    std::uint8_t character = ' '; ///< code page 437
    std::uint8_t attribute = 0x07;

    bool operator==(const Cell&) const = default;
};

struct Screen {
    using Row = std::array<Cell, screen_columns>;

    std::array<Row, screen_rows> rows;
    int cursor_row = 0; ///< the cursor may lie outside the screen
    int cursor_column = 0;
    std::uint16_t cursor_shape = 0x0607; ///< start line x 256 + end line
    std::uint8_t mode = colour_text_mode;
    bool bright_backgrounds = false; ///< what bit 7 of an attribute means, instead of blinking

    bool cursor_visible() const {
        constexpr std::uint16_t hidden_shape = 0x2000;
        return (cursor_shape & hidden_shape) == 0 && cursor_row < screen_rows && cursor_column < screen_columns;
    }

    bool operator==(const Screen&) const = default;
};

/// The screen of the running program. Programs change it through the video service and the screen segment.
Screen& screen();

} // namespace quastell::platform
