// Calls of the BIOS video service (INT 10h).
#pragma once

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/video/bios_video.h"
#include "platform/video_functions.h"

namespace quastell {

/// The registers that a video function reads.
struct VideoArguments {
    int al = 0;
    int bh = 0;
    int bl = 0;
    int cx = 0;
    int dx = 0;
};

inline REGSET video_request(VideoFunction function, int al = 0) {
    return service_request(static_cast<int>(function), al);
}

inline REGSET call_video(VideoFunction function, const VideoArguments& arguments = {}) {
    REGSET registers = video_request(function, arguments.al);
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
