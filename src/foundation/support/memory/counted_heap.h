// The host's heap with a count of the bytes in use, a limit and a probe of what is free. Programs use memory.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quastell {

class CountedHeap {
public:
    /// A zeroed, aligned block of at most `largest_memory_block` bytes, or null.
    void* give(std::size_t size);
    void take(void* block) noexcept;

    void set_limit(std::int32_t limit);
    void probe(std::int32_t bound, std::int32_t ceiling);
    std::int32_t free_bytes();

private:
    std::int64_t in_use_ = 0;
    std::int32_t limit_ = 0;
    std::int64_t probed_total_ = 0;
    bool probed_ = false;
};

} // namespace quastell
