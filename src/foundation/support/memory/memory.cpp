#include "foundation/support/memory/memory.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/memory/counted_heap.h"
#include "foundation/support/memory/far_pool.h"
#include "foundation/support/text/format.h"
#include "platform/process.h"

namespace quastell {
namespace {

constexpr std::size_t alignment = alignof(std::max_align_t);

/// The line numbers by which the messages tell the checks of a request's size apart.
constexpr int counted_size_check = 169;
constexpr int pool_size_check_with_null = 124;
constexpr int pool_size_check_with_error = 133;

struct MemoryState {
    Heap heap = Heap::counted;
    CountedHeap counted;
};
platform::PerProcess<MemoryState, platform::Layer::heap> state;

bool uses_far_pool() {
    return state->heap == Heap::far_pool;
}

/// Moves on to the next aligned address, and keeps the distance in the byte before it.
void* give_aligned_from_pool(std::size_t size) {
    std::uint8_t* const start = MEMPOOLGETZ(1, size + alignment);
    if (start == nullptr)
        return nullptr;
    const std::size_t distance = alignment - reinterpret_cast<std::uintptr_t>(start) % alignment;
    start[distance - 1] = static_cast<std::uint8_t>(distance);
    return start + distance;
}

void take_aligned_into_pool(void* block) {
    auto* const aligned = static_cast<std::uint8_t*>(block);
    MEMPOOLREL(aligned - aligned[-1]);
}

void* give(std::size_t size, int pool_size_check) {
    if (size == 0 && uses_far_pool())
        exit_abnormally(STRFMT("assertion failed in file %s at line %d.\n", "MEMGIVE", pool_size_check));
    assert_that(size != 0, "siz != 0", "memgive", counted_size_check);
    if (size > largest_memory_block)
        return nullptr;
    return uses_far_pool() ? give_aligned_from_pool(size) : state->counted.give(size);
}

} // namespace

void choose_heap(Heap heap) {
    state->heap = heap;
}

void* MEMGIVETRAP(std::size_t size) {
    return give(size, pool_size_check_with_null);
}

void* MEMGIVE(std::size_t size) {
    void* const block = give(size, pool_size_check_with_error);
    if (block == nullptr)
        SYLONGJMP(error_out_of_memory);
    return block;
}

void MEMTAKE(void* block) noexcept {
    if (block == nullptr)
        return;
    if (uses_far_pool())
        take_aligned_into_pool(block);
    else
        state->counted.take(block);
}

void MEM_SETLIMIT(std::int32_t limit) {
    if (uses_far_pool())
        MEMPOOLLIMIT(limit);
    else
        state->counted.set_limit(limit);
}

void MEMDET(std::int32_t bound, std::int32_t ceiling) {
    if (uses_far_pool())
        MEMPOOLADD(bound, ceiling);
    else
        state->counted.probe(bound, ceiling);
}

std::int32_t MEMFREE() {
    return uses_far_pool() ? MEMPOOLLEFT() : state->counted.free_bytes();
}

} // namespace quastell
