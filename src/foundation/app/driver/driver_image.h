// The memory that a driver is loaded into.
#pragma once

#include "foundation/support/memory/memory.h"
#include "platform/far_memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quastell {

/// Zeroed bytes in a segment of their own, the first of them at the driver's entry.
class DriverImage {
public:
    static constexpr std::size_t largest_size = 65513;

    DriverImage(std::size_t size, std::uint16_t entry_offset)
        : memory_(size), mapping_(memory_.bytes().first(std::min(size, segment_size - entry_offset)), entry_offset) {}

    static constexpr bool is_loadable_size(std::int64_t size) { return size > 0 && size <= std::int64_t{largest_size}; }

    Bytes bytes() const { return memory_.bytes(); }
    platform::FarAddress entry() const { return mapping_.address(); }

private:
    static constexpr std::size_t segment_size = 0x10000;

    MemoryBlock memory_;
    platform::FarMapping mapping_;
};

} // namespace quastell
