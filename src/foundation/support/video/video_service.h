// The functions of the BIOS video service (INT 10h) that the video layer calls.
#pragma once

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/video/bios_video.h"

namespace quastell {

enum class VideoFunction : std::uint8_t {
    set_mode = 0x00,
    set_cursor_shape = 0x01,
    set_cursor = 0x02,
    get_cursor = 0x03,
    select_page = 0x05,
    scroll_up = 0x06,
    scroll_down = 0x07,
    read_cell = 0x08,
    write_cells = 0x09,
    write_characters = 0x0A,
    teletype = 0x0E,
    get_state = 0x0F,
    palette = 0x10,
};

/// The registers that a video function reads.
struct VideoArguments {
    int al = 0;
    int bh = 0;
    int bl = 0;
    int cx = 0;
    int dx = 0;
};

inline REGSET call_video(VideoFunction function, const VideoArguments& arguments = {}) {
    REGSET registers = service_request(static_cast<int>(function), arguments.al);
    registers.bx = make_word(arguments.bh, arguments.bl);
    registers.cx = wrap_u16(arguments.cx);
    registers.dx = wrap_u16(arguments.dx);
    SYIVEXE(platform::video_interrupt, registers);
    return registers;
}

/// A position as a register holds it. One that is far off the screen stays off it, and does not wrap back onto it.
constexpr std::uint16_t position_word(int row, int column) {
    return make_word(clamp_to<std::uint8_t>(row), clamp_to<std::uint8_t>(column));
}

} // namespace quastell
