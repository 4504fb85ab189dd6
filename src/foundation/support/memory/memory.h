// Zeroed, counted memory blocks from the heap that the program chose. `MemoryBlock` is the way to own one.
#pragma once

#include "foundation/support/core/bytes.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace quastell {

enum class Heap {
    counted,  ///< The host's heap. A block counts its size plus 10 bytes against the limit.
    far_pool, ///< The pool of far_pool.h, with its own counts. A block costs 16 bytes more, for its alignment.
};

/// Chooses the heap before the first block is taken; `run_guarded` does it.
void choose_heap(Heap heap);

/// Larger requests are refused like any other that the heap cannot serve.
constexpr std::size_t largest_memory_block = 65533;

/// A zeroed block, aligned for any record, or null when the limit or the heap refuses. The size must not be 0.
[[nodiscard]] void* MEMGIVETRAP(std::size_t size);

/// As `MEMGIVETRAP`, but raises `error_out_of_memory` instead of giving null.
[[nodiscard]] void* MEMGIVE(std::size_t size);

/// Takes back a block of `MEMGIVE` or `MEMGIVETRAP`; null is ignored.
void MEMTAKE(void* block) noexcept;

/// Refuses every request that would bring the bytes in use to the limit; 0 removes it.
void MEM_SETLIMIT(std::int32_t limit);

constexpr std::int32_t no_memory_bound = -1;

/// Finds out how much memory the program can have, at most `bound` bytes. The counted heap probes up to the ceiling,
/// and at least up to 32 MB; the far pool grows, once.
void MEMDET(std::int32_t bound, std::int32_t ceiling);

/// The bytes still free.
std::int32_t MEMFREE();

/// Owns one block of `MEMGIVE`, or none. The block stays where it is when its owner is moved.
class MemoryBlock {
public:
    MemoryBlock() = default;
    explicit MemoryBlock(std::size_t size) : MemoryBlock(MEMGIVE(size), size) {}

    /// For a caller that can go on without the memory: the result is empty when the request is refused.
    static MemoryBlock if_available(std::size_t size) { return {MEMGIVETRAP(size), size}; }

    MemoryBlock(MemoryBlock&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    MemoryBlock& operator=(MemoryBlock other) noexcept {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~MemoryBlock() { MEMTAKE(bytes_.data()); }

    explicit operator bool() const { return !bytes_.empty(); }
    std::uint8_t* data() const { return bytes_.data(); }
    std::size_t size() const { return bytes_.size(); }
    Bytes bytes() const { return bytes_; }

private:
    MemoryBlock(void* block, std::size_t size) : bytes_(static_cast<std::uint8_t*>(block), block ? size : 0) {}

    Bytes bytes_;
};

} // namespace quastell
