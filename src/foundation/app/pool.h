// Record pools: many small records of one size, carved out of blocks of `MEMGIVE`. `Pool<T>` is the typed way in.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/support/memory/memory.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace quastell {

constexpr int max_records_per_block = 254;

/// A run of records, followed by one link byte for each that chains the free ones and marks the others as in use.
class blk_block {
public:
    blk_block(std::size_t record_size, int records, std::int64_t serial);

    const std::uint8_t* start() const { return memory_.data(); }
    std::int64_t serial() const { return serial_; }
    int in_use() const { return records_ - free_count_; }
    bool has_room() const;
    bool contains(const void* address) const;

    /// These two need an address that the block contains.
    bool is_in_use(const void* record) const;
    void give_back(const void* record);

    /// The record freed last. A damaged chain is reported and given up, and the answer is null.
    void* take();
    void* first_in_use() const;

private:
    int index_of(const void* record) const;
    std::uint8_t* record(int index) const;
    std::uint8_t& link(int index) const { return record(records_)[index]; }

    MemoryBlock memory_;
    std::size_t record_size_;
    std::int64_t serial_;
    int records_;
    int free_count_;
    int first_free_ = 0;
};

/// Records come from the newest block that has room and never move. A block goes back to the heap as soon as all its
/// records are free. Taking and giving back cost at most the logarithm of the number of blocks.
class blk_pool {
public:
    /// 1 to `max_records_per_block` records a block.
    blk_pool(std::size_t record_size, int records_per_block);
    blk_pool(const blk_pool&) = delete;
    blk_pool& operator=(const blk_pool&) = delete;

    /// Never null: an exhausted heap raises `error_out_of_memory`. Only a record that was never used is zeroed.
    [[nodiscard]] void* blkget();

    /// False, and nothing changes, when the address is not that of a record of this pool that is in use.
    bool blkfree(const void* record);

    int blkinuse() const;

    /// Ends the pool's use before it is destroyed, and with it that of all its records.
    void blkdelete();

    bool is_in_use(const void* record) const { return block_using(record) != nullptr; }

    /// Null when there is none.
    void* any_in_use() const;

private:
    blk_block* block_using(const void* record) const;
    void add_block();
    void drop_block(const blk_block& block);

    TypeWord type_word_{ObjectType::record_pool};
    std::size_t record_size_;
    int records_per_block_;
    int in_use_ = 0;
    std::int64_t blocks_made_ = 0;
    std::map<const void*, std::unique_ptr<blk_block>, std::greater<>> blocks_by_address_;
    std::map<std::int64_t, blk_block*, std::greater<>> with_room_newest_first_;
    mutable blk_block* last_found_ = nullptr;
};

/// Null, after a line on standard output, for more than `max_records_per_block` records a block.
std::unique_ptr<blk_pool> blkcreate(std::size_t record_size, int records_per_block);

/// A pool of objects of one type. It must outlive its `Ptr`s; it destroys the objects that are left when it goes.
template <class T>
class Pool {
public:
    struct Release {
        Pool* pool = nullptr;
        void operator()(T* object) const { pool->destroy(object); }
    };
    using Ptr = std::unique_ptr<T, Release>;

    /// Fewer records go into a block when that many would make it too large for the heap.
    explicit Pool(int records_per_block)
        : records_(sizeof(T), std::min(records_per_block, static_cast<int>(largest_memory_block / (sizeof(T) + 1)))) {
        static_assert(alignof(T) <= alignof(std::max_align_t) && sizeof(T) < largest_memory_block);
    }

    ~Pool() {
        if constexpr (!std::is_trivially_destructible_v<T>)
            clear();
    }

    /// An object that goes back to the pool with its owner.
    template <class... Arguments>
    [[nodiscard]] Ptr make(Arguments&&... arguments) {
        return Ptr(create(std::forward<Arguments>(arguments)...), Release{this});
    }

    /// An object that belongs to the pool until it is destroyed: for the nodes of linked structures.
    template <class... Arguments>
    [[nodiscard]] T* create(Arguments&&... arguments) {
        void* record = records_.blkget();
        try {
            return ::new (record) T(std::forward<Arguments>(arguments)...);
        } catch (...) {
            records_.blkfree(record);
            throw;
        }
    }

    /// False, and nothing happens, for anything but a live object of this pool.
    bool destroy(T* object) {
        if (!records_.is_in_use(object))
            return false;
        std::destroy_at(object);
        return records_.blkfree(object);
    }

    /// Destroys every object.
    void clear() {
        while (void* record = records_.any_in_use())
            destroy(static_cast<T*>(record));
    }

    int in_use() const { return records_.blkinuse(); }

private:
    blk_pool records_;
};

} // namespace quastell
