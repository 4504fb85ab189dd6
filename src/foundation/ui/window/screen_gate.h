// The gate through which the window system puts rows of cells on the screen, past its own video service.
#pragma once

#include "foundation/support/video/bios_video.h"
#include "platform/interrupts.h"

#include <cstdint>
#include <span>

namespace quastell {

/// The character in the low byte, the attribute in the high byte.
using ScreenCell = std::uint16_t;

/// With neither bit, cells go straight into screen memory.
enum WriteMethod : int {
    write_through_bios = 1,
    write_in_retrace = 2,
};

/// Sets the WriteMethod bits and returns the previous ones.
int VIDSETMETHOD(int method);

/// Takes the screen's segment and width from the video mode. A graphics mode is written through the BIOS.
void _VIDSETSEG(int mode);

int _VIDCOLS();
int _VIDROWS();

/// Records the BIOS video entry that the routines below call.
void _VIDSETBIOS(platform::FarAddress entry);

/// Makes a video call that bypasses INT 10h.
void call_video_bios(REGSET& registers);

/// Move and read the hardware cursor.
void VIDBIOS(int row, int column);
ScreenPosition VIDBIOSLOC();

/// Writes those cells of a row whose bits are set in the map. The first cell has bit `first_bit` of the first word.
void _VIDPUTROW(std::span<const ScreenCell> cells, ScreenPosition start, std::span<const std::uint16_t> map,
                int first_bit);

} // namespace quastell
