// The routines that the interrupt vectors point at when a program starts.
#pragma once

#include "platform/interrupts.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace quastell::platform::services {

Flags video_service(REGSET& registers);
Flags serial_service(REGSET& registers);
Flags keyboard_service(REGSET& registers);
Flags printer_service(REGSET& registers);
Flags dos_service(REGSET& registers);
Flags mouse_service(REGSET& registers);

/// Puts a character on the screen at the cursor, or acts on BEL, BS, LF and CR.
void teletype(std::uint8_t character);

/// Sends bytes to LPT1; false when the port did not take them all.
bool print(std::string_view bytes);

/// DOS 4Eh and 4Fh on a find area.
DosError find_first(std::span<std::uint8_t> find_area, std::string_view file_spec, std::uint16_t mask);
DosError find_next(std::span<std::uint8_t> find_area);

inline void set_low_half(std::uint16_t& word, int value) {
    word = from_halves(high_half(word), value);
}

inline void set_high_half(std::uint16_t& word, int value) {
    word = from_halves(value, low_half(word));
}

} // namespace quastell::platform::services
