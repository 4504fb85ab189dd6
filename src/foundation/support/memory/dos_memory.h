// Memory that has a far address: DOS memory blocks, and blocks of the program's heap for far data.
#pragma once

#include "foundation/support/memory/memory.h"
#include "platform/far_memory.h"

#include <cstdint>

namespace quastell {

/// The segment of a new DOS block, or 0. After any failure here `DOSERR` has the reason.
[[nodiscard]] std::uint16_t DOSALLOC(std::uint16_t paragraphs);
bool DOSFREE(std::uint16_t segment);

/// The largest free DOS block, in paragraphs.
[[nodiscard]] std::uint16_t DOSMAXALLOC();

/// Resizes the program's own block.
bool DOSSETBLOCK(std::uint16_t paragraphs);

/// Resizes the program's own block to end that many paragraphs behind its stack.
bool SYSETMEM(std::uint16_t paragraphs);

/// Owns a block of `MEMGIVE` together with its far address.
class FarBlock {
public:
    FarBlock() = default;
    explicit FarBlock(std::size_t size) : memory_(size), mapping_(memory_.bytes()) {}

    Bytes bytes() const { return memory_.bytes(); }
    platform::FarAddress address() const { return mapping_.address(); }

private:
    MemoryBlock memory_;
    platform::FarMapping mapping_;
};

/// Counts against the limit, and raises `error_out_of_memory` when no memory is left.
[[nodiscard]] inline FarBlock MEMGIVESEG(std::size_t size) {
    return FarBlock(size);
}

/// Gives the block back before its owner is destroyed.
inline void MEMTAKESEG(FarBlock& block) {
    block = FarBlock();
}

} // namespace quastell
