// Calls with a register block: software interrupts, their vectors, far calls, and the I/O ports.
//
// The vectors start out at these services:
//   10h video     00h-0Fh, 1003h and 13h on the 80 x 25 text screen
//   14h serial    00h-03h
//   16h keyboard  00h-02h
//   17h printer   00h-02h
//   21h DOS       05h 07h 0Bh 0Eh 19h 1Ah 25h 2Ah 2Bh 2Ch 2Fh 30h 35h 36h 3Bh 3Dh 3Eh 40h 41h 43h 47h-4Ah 4Ch 4Eh 4Fh
//   57h 33h mouse     00h 03h 04h 07h 08h 0Bh 0Fh
// DOS 47h writes as much as the buffer's segment holds and fails if that is too little. Pointing the break vector
// 23h elsewhere makes Ctrl-C an ordinary key.
#pragma once

#include "platform/far_memory.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace quastell {

struct REGSET {
    std::uint16_t ax = 0;
    std::uint16_t bx = 0;
    std::uint16_t cx = 0;
    std::uint16_t dx = 0;
    std::uint16_t di = 0;
    std::uint16_t si = 0;
    std::uint16_t es = 0;
    std::uint16_t ds = 0;
    std::uint16_t bp = 0;

    bool operator==(const REGSET&) const = default;
};

namespace platform {

constexpr std::uint8_t low_half(std::uint16_t word) {
    return static_cast<std::uint8_t>(word);
}
constexpr std::uint8_t high_half(std::uint16_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}
/// The register whose halves are the low 8 bits of each argument.
constexpr std::uint16_t from_halves(int high, int low) {
    return static_cast<std::uint16_t>((high & 0xFF) << 8 | (low & 0xFF));
}

/// The processor flags that services answer with.
struct Flags {
    bool carry = false;
    bool zero = false;
};

constexpr std::uint8_t video_interrupt = 0x10;
constexpr std::uint8_t serial_interrupt = 0x14;
constexpr std::uint8_t keyboard_interrupt = 0x16;
constexpr std::uint8_t printer_interrupt = 0x17;
constexpr std::uint8_t dos_interrupt = 0x21;
constexpr std::uint8_t break_interrupt = 0x23;
constexpr std::uint8_t mouse_interrupt = 0x33;

/// A routine that does nothing, and where the unused vectors point. Its byte reads CFh (IRET).
constexpr FarAddress bare_interrupt_return = {.segment = 0xF000, .offset = 0};

Flags interrupt(std::uint8_t number, REGSET& registers);
FarAddress interrupt_vector(std::uint8_t number);
void set_interrupt_vector(std::uint8_t number, FarAddress routine);

/// Calls what lies at the address: a service, a `FarRoutine`, or a mapped driver image (see driver_entry.h).
/// Where there is none of these, the registers stay as they are and the carry flag is set.
Flags far_call(FarAddress routine, REGSET& registers);

/// Gives a function a far address, for a vector to point at, for as long as this object lives.
class FarRoutine {
public:
    explicit FarRoutine(std::function<Flags(REGSET&)> body);
    FarRoutine(const FarRoutine&) = delete;
    FarRoutine& operator=(const FarRoutine&) = delete;
    ~FarRoutine();

    FarAddress address() const { return address_; }

private:
    FarAddress address_;
};

/// Timer channel 2 (42h, 43h), the speaker (61h) and the video status (3DAh, always in retrace) answer.
std::uint8_t port_in(std::uint16_t port);
void port_out(std::uint16_t port, std::uint8_t value);

/// The whole name of the entry that DOS 4Eh or 4Fh last put into a find area, whose own field holds 12 characters.
std::string found_name(std::span<const std::uint8_t> find_area);
/// Forgets a search that is given up before its end.
void end_search(std::span<const std::uint8_t> find_area);

} // namespace platform
} // namespace quastell
