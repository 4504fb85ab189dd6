// The parallel and serial ports behind BIOS 17h and 14h. LPT1-3 are /dev/lp0-2 and COM1-3 are /dev/ttyS0-2, unless
// an environment variable of the port's name gives another device, FIFO or file.
//
// Nothing is buffered: sending waits until the port has taken the byte, and its answer tells whether it did. A status
// that is not "ready" takes a hundredth of a second, so a loop that polls it does not spin. A port that cannot be
// opened or written keeps showing its error, so no caller may wait for ever for that to clear.
#pragma once

#include <cstdint>

namespace quastell::platform {

constexpr int ports_of_a_kind = 3;

namespace printer_status {
constexpr std::uint8_t io_error = 0x08;
constexpr std::uint8_t selected = 0x10;
constexpr std::uint8_t paper_out = 0x20;
constexpr std::uint8_t acknowledge = 0x40;
constexpr std::uint8_t not_busy = 0x80;
constexpr std::uint8_t ready = not_busy | selected;
} // namespace printer_status

/// Bits of AX. A failed port shows `failed` and an empty transmitter.
namespace serial_status {
constexpr std::uint16_t byte_received = 0x0100;
constexpr std::uint16_t transmitter_empty = 0x2000;
constexpr std::uint16_t shift_register_empty = 0x4000;
constexpr std::uint16_t failed = 0x8000;
} // namespace serial_status

} // namespace quastell::platform
