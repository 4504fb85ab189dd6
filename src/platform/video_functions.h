// The functions of the BIOS video service (INT 10h), by their number in AH.
#pragma once

#include <cstdint>

namespace quastell {

enum class VideoFunction : std::uint8_t {
    set_mode = 0x00,
    set_cursor_shape = 0x01,
    set_cursor = 0x02,
    get_cursor = 0x03,
    read_light_pen = 0x04,
    select_page = 0x05,
    scroll_up = 0x06,
    scroll_down = 0x07,
    read_cell = 0x08,
    write_cells = 0x09,
    write_characters = 0x0A,
    graphics_palette = 0x0B,
    write_pixel = 0x0C,
    read_pixel = 0x0D,
    teletype = 0x0E,
    get_state = 0x0F,
    palette = 0x10,
    write_string = 0x13,
};

/// In AL for the palette function: BL says whether bit 7 of an attribute brightens the background (0) or blinks.
constexpr std::uint8_t choose_blinking = 0x03;

} // namespace quastell
