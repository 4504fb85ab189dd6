// The far-heap pool: DOS memory blocks, taken early and never given back, served first fit.
// A block follows its 16-bit size word at any address; records that need alignment come from MEMGIVE.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quastell {

/// A block of at least 4 bytes, or null. The first call gives an untouched pool its first 40,960 bytes; apart from
/// that the pool never grows on demand.
[[nodiscard]] std::uint8_t* MEMPOOLGET(std::size_t size);

/// count * size zeroed bytes, or null.
[[nodiscard]] std::uint8_t* MEMPOOLGETZ(std::size_t count, std::size_t size);

/// Takes back a block of this pool, once.
void MEMPOOLREL(std::uint8_t* block) noexcept;

/// The bytes taken from DOS less those in use; a block uses its size word plus 2.
std::int32_t MEMPOOLLEFT();

/// Refuses every request that would bring the bytes in use to the limit; 0 removes it.
void MEMPOOLLIMIT(std::int32_t limit);

/// Grows the pool to the bound, or with a bound of -1 by all that DOS has. Only the first call does anything, and
/// the ceiling has no effect.
void MEMPOOLADD(std::int32_t bound, std::int32_t ceiling);

} // namespace quastell
