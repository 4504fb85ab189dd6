// The run-length coding that ESC/P2 and PCL share. A count n of 0 to 127 is followed by n + 1 bytes as they are; a
// count of -1 to -127 by one byte that stands for 1 - n of its kind.
#pragma once

#include "drivers/reply.h"

namespace quastell::drivers {

inline constexpr std::size_t longest_run = 128;

/// No row of that many bytes packs into more.
constexpr std::size_t packed_limit(std::size_t bytes) {
    return bytes + bytes / longest_run + 1;
}

void pack_bits(Reply& reply, std::span<const std::uint8_t> row);

} // namespace quastell::drivers
