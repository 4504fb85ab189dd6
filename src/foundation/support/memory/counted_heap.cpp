#include "foundation/support/memory/counted_heap.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/memory/memory.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace quastell {
namespace {

/// Stands in front of every block, and is as large as it must be to keep the block aligned.
struct alignas(std::max_align_t) MEMHDR {
    std::uint16_t size;
};

constexpr std::int64_t block_overhead = 10;
constexpr std::int32_t least_probe_ceiling = 32 << 20;
constexpr std::int64_t largest_probe_chunk = 32752;
constexpr std::int64_t smallest_probe_chunk = 17;
constexpr std::int64_t probe_node_size = 8;

bool host_grants(std::int64_t size) {
    // Volatile, or the compiler takes the answer for granted.
    void* volatile block = std::malloc(to_size(size));
    const bool granted = block != nullptr;
    std::free(block);
    return granted;
}

/// Counts the chunks, of ever smaller size, that the host can serve until the ceiling is passed. They are asked for
/// as one stretch that is never touched, so the probe costs neither time nor resident memory.
std::int64_t probe_host(std::int64_t ceiling) {
    std::int64_t granted = ceiling + largest_probe_chunk + probe_node_size;
    while (granted > 0 && !host_grants(granted))
        granted /= 2;

    std::int64_t total = 0;
    for (std::int64_t chunk = largest_probe_chunk; total < ceiling && chunk >= smallest_probe_chunk; chunk /= 2)
        while (total <= ceiling && total + chunk + probe_node_size <= granted)
            total += chunk + probe_node_size;
    return total;
}

} // namespace

void* CountedHeap::give(std::size_t size) {
    const std::int64_t new_total = in_use_ + to_int(size) + block_overhead;
    if (limit_ != 0 && new_total >= limit_)
        return nullptr;
    void* const memory = std::calloc(1, sizeof(MEMHDR) + size);
    if (memory == nullptr)
        return nullptr;
    in_use_ = new_total;
    return new (memory) MEMHDR{static_cast<std::uint16_t>(size)} + 1;
}

void CountedHeap::take(void* block) noexcept {
    MEMHDR* const header = static_cast<MEMHDR*>(block) - 1;
    in_use_ -= header->size + block_overhead;
    std::free(header);
}

void CountedHeap::set_limit(std::int32_t limit) {
    limit_ = limit;
    if (limit_ != 0)
        probed_total_ = std::min<std::int64_t>(probed_total_, limit_);
}

void CountedHeap::probe(std::int32_t bound, std::int32_t ceiling) {
    ceiling = std::max(ceiling, least_probe_ceiling);
    if (limit_ != 0) {
        ceiling = std::min(ceiling, limit_);
        bound = bound == no_memory_bound ? limit_ : std::min(bound, limit_);
    }
    const std::int64_t found = probe_host(ceiling);
    probed_total_ = in_use_ + (bound == no_memory_bound ? found : std::min<std::int64_t>(found, bound));
    probed_ = true;
}

std::int32_t CountedHeap::free_bytes() {
    if (!probed_)
        probe(no_memory_bound, least_probe_ceiling);
    return clamp32(probed_total_ - in_use_);
}

} // namespace quastell
