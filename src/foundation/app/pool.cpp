/*
 * Hands out records of one size from blocks and takes them back, with the free records of a block
 * chained by one-byte indexes. blk_pool keeps its blocks in two maps: one by address, which owns
 * them and finds the block of a record, and one by serial for blocks with room, whose first entry
 * serves the next blkget. A block leaves the second map when it fills up, returns when a record is
 * freed, and is destroyed once none is in use.
 */
#include "foundation/app/pool.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/video/standard_output.h"

namespace quastell {
namespace {

constexpr std::string_view module = "libblk";
constexpr std::string_view count_module = "libblk1";

// A link byte holds a record index or one of these two marks, so indexes stop at 253 and a block
// at 254 records.
constexpr std::uint8_t used_record = 254;
constexpr std::uint8_t end_of_chain = 255;

} // namespace

blk_block::blk_block(std::size_t record_size, int records, std::int64_t serial)
    : memory_((record_size + 1) * to_size(records)),
      record_size_(record_size),
      serial_(serial),
      records_(records),
      free_count_(records) {
    // Three records get the links 1, 2 and 255, so a fresh block is used from the front.
    for (int index = 0; index < records - 1; ++index)
        link(index) = low_byte(index + 1);
    link(records - 1) = end_of_chain;
}

bool blk_block::has_room() const {
    return first_free_ != end_of_chain;
}

bool blk_block::contains(const void* address) const {
    constexpr std::less<const void*> below;
    // std::less orders pointers into unrelated memory too, which plain < does not promise. The
    // range ends where the link bytes begin.
    return !below(address, start()) && below(address, record(records_));
}

bool blk_block::is_in_use(const void* record) const {
    return link(index_of(record)) == used_record;
}

void blk_block::give_back(const void* record) {
    const int index = index_of(record);
    link(index) = low_byte(first_free_);
    first_free_ = index;
    ++free_count_;
}

void* blk_block::take() {
    // The end mark goes in before the check, so a bad index leaves the block without room and its
    // chain is not followed again. free_count_ stays as it was, and in_use() still falls to 0 when
    // the records handed out come back.
    const int index = std::exchange(first_free_, end_of_chain);
    if (index >= records_ || link(index) == used_record) {
        VDSPSSTD("  ERROR IN blkget() rec %d  ", index);
        return nullptr;
    }
    first_free_ = std::exchange(link(index), used_record);
    --free_count_;
    return record(index);
}

void* blk_block::first_in_use() const {
    for (int index = 0; index < records_; ++index) {
        if (link(index) == used_record)
            return record(index);
    }
    return nullptr;
}

int blk_block::index_of(const void* record) const {
    return to_int(to_size(static_cast<const std::uint8_t*>(record) - start()) / record_size_);
}

std::uint8_t* blk_block::record(int index) const {
    return memory_.data() + to_size(index) * record_size_;
}

blk_pool::blk_pool(std::size_t record_size, int records_per_block)
    : record_size_(record_size), records_per_block_(records_per_block) {
    assert_that(record_size > 0, "record_size > 0", module);
    assert_that(records_per_block >= 1 && records_per_block <= max_records_per_block, "blksize in 1..254", module);
}

void* blk_pool::blkget() {
    ADTVER(type_word_, ObjectType::record_pool, module);
    void* record = nullptr;
    while (!record) {
        if (with_room_newest_first_.empty())
            add_block();
        const auto newest = with_room_newest_first_.begin();
        record = newest->second->take();
        // This also removes a block whose damaged chain gave null, so the loop goes on with the
        // next block or a new one.
        if (!newest->second->has_room())
            with_room_newest_first_.erase(newest);
    }
    ++in_use_;
    return record;
}

bool blk_pool::blkfree(const void* record) {
    ADTVER(type_word_, ObjectType::record_pool, module);
    blk_block* block = block_using(record);
    if (!block)
        return false;
    // Asked before give_back, after which the block has room in either case; a block that was not
    // full is still listed.
    const bool was_full = !block->has_room();
    block->give_back(record);
    --in_use_;
    if (block->in_use() == 0)
        drop_block(*block);
    else if (was_full)
        with_room_newest_first_.emplace(block->serial(), block);
    return true;
}

int blk_pool::blkinuse() const {
    ADTVER(type_word_, ObjectType::record_pool, count_module);
    return in_use_;
}

void blk_pool::blkdelete() {
    ADTVER(type_word_, ObjectType::record_pool, module);
    last_found_ = nullptr;
    with_room_newest_first_.clear();
    blocks_by_address_.clear();
    type_word_.stamp_released();
}

void* blk_pool::any_in_use() const {
    // A block is dropped when its last record comes back, so the first one listed has a record in
    // use.
    return blocks_by_address_.empty() ? nullptr : blocks_by_address_.begin()->second->first_in_use();
}

blk_block* blk_pool::block_using(const void* record) const {
    if (!last_found_ || !last_found_->contains(record)) {
        // The map runs from high to low addresses, so lower_bound gives the highest start at or
        // below the record: with starts 5000, 3000 and 1000, address 3500 leads to 3000.
        const auto nearest_below = blocks_by_address_.lower_bound(record);
        if (nearest_below == blocks_by_address_.end() || !nearest_below->second->contains(record))
            return nullptr;
        last_found_ = nearest_below->second.get();
    }
    return last_found_->is_in_use(record) ? last_found_ : nullptr;
}

void blk_pool::add_block() {
    // Serials only grow, so a new block comes first in the room map even when the heap reuses an
    // old address.
    auto owner = std::make_unique<blk_block>(record_size_, records_per_block_, blocks_made_++);
    blk_block* block = owner.get();
    blocks_by_address_.emplace(block->start(), std::move(owner));
    with_room_newest_first_.emplace(block->serial(), block);
}

void blk_pool::drop_block(const blk_block& block) {
    last_found_ = nullptr;
    with_room_newest_first_.erase(block.serial());
    // This erasure destroys the block that the reference names, so it has to come last.
    blocks_by_address_.erase(block.start());
}

std::unique_ptr<blk_pool> blkcreate(std::size_t record_size, int records_per_block) {
    if (records_per_block > max_records_per_block) {
        VDSPSSTD("** blksize > 254\n\r");
        return nullptr;
    }
    return std::make_unique<blk_pool>(record_size, records_per_block);
}

} // namespace quastell
