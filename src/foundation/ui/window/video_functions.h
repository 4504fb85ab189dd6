// The functions of INT 10h that the window system serves or calls.
#pragma once

#include "foundation/support/system/gate.h"

namespace quastell {

enum class VideoService {
    set_mode = 0x00,
    set_cursor_shape = 0x01,
    set_cursor = 0x02,
    read_cursor = 0x03,
    light_pen = 0x04,
    select_page = 0x05,
    scroll_up = 0x06,
    scroll_down = 0x07,
    read_cell = 0x08,
    write_cell = 0x09,
    write_character = 0x0A,
    set_palette = 0x0B,
    write_pixel = 0x0C,
    read_pixel = 0x0D,
    teletype = 0x0E,
    video_state = 0x0F,
    write_string = 0x13,
};

inline REGSET video_request(VideoService function, int al = 0) {
    return service_request(static_cast<int>(function), al);
}

} // namespace quastell
