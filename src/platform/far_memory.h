// Far addresses and DOS memory blocks. A segment is a handle to a stretch of host memory; segments never overlap, so
// there is no arithmetic on them.
#pragma once

#include "platform/dos_error.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <span>

namespace quastell::platform {

struct FarAddress {
    std::uint16_t segment = 0;
    std::uint16_t offset = 0;

    auto operator<=>(const FarAddress&) const = default;
};

constexpr std::size_t paragraph_size = 16;

/// The program's own segments. They hold no bytes; the segment prefix names the program's own DOS block.
constexpr std::uint16_t program_segment_prefix = 0x0100;
constexpr std::uint16_t code_segment = 0x0110;
constexpr std::uint16_t data_segment = 0x0120;

/// Both lead to the cells of the screen.
constexpr std::uint16_t monochrome_screen_segment = 0xB000;
constexpr std::uint16_t colour_screen_segment = 0xB800;

/// The bytes from an address to the end of its segment; empty when nothing is there.
std::span<std::uint8_t> far_bytes(FarAddress address);

/// The address of a byte that lies in a DOS block or a mapping, else 0:0.
FarAddress far_address_of(const void* byte);

/// Gives host memory a far address for as long as this object lives. Making one is cheap.
class FarMapping {
public:
    FarMapping() = default;
    /// The first byte gets the offset `first_offset`.
    explicit FarMapping(std::span<std::uint8_t> bytes, std::uint16_t first_offset = 0);
    explicit FarMapping(std::span<char> text);
    FarMapping(FarMapping&& other) noexcept;
    FarMapping& operator=(FarMapping&& other) noexcept;
    ~FarMapping();

    FarAddress address() const { return address_; }

private:
    FarAddress address_;
};

/// A zeroed DOS block at offset 0 of a new segment, aligned for any record. Later blocks get higher segments unless
/// one was freed.
Result<std::uint16_t> allocate_block(std::uint16_t paragraphs);
[[nodiscard]] DosError free_block(std::uint16_t segment);
/// Only the program's own block can grow.
[[nodiscard]] DosError resize_block(std::uint16_t segment, std::uint16_t paragraphs);
/// In paragraphs; always less than FFFFh, which is how DOS is asked for it.
std::uint16_t largest_free_block();

} // namespace quastell::platform
