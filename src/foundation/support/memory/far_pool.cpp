#include "foundation/support/memory/far_pool.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/memory/dos_memory.h"
#include "platform/far_memory.h"
#include "platform/process.h"

#include <algorithm>
#include <queue>

namespace quastell {
namespace {

using platform::FarAddress;

constexpr int size_word_length = 2;
constexpr int smallest_block = 4; ///< A free block holds the far address of the next.
constexpr int largest_surplus = size_word_length + smallest_block;

constexpr int unit_length = 64;
constexpr int paragraphs_per_unit = 4;
constexpr int fewest_units = 32;
constexpr int first_growth = 40960;

/// No block has this address, so it stands for the ring's sentinel.
constexpr FarAddress sentinel{};

/// A block seen from its size word, which gives the number of bytes behind it.
class Block {
public:
    explicit Block(FarAddress address) : address_(address), bytes_(platform::far_bytes(address)) {}

    FarAddress address() const { return address_; }
    std::uint8_t* content() const { return bytes_.data() + size_word_length; }

    int size() const { return read_u16(bytes_, 0); }
    int length() const { return size_word_length + size(); }
    void set_size(int size) { write_u16(bytes_, 0, size); }

    FarAddress next() const {
        return {.segment = read_u16(bytes_, next_segment), .offset = read_u16(bytes_, next_offset)};
    }
    void set_next(FarAddress next) {
        write_u16(bytes_, next_offset, next.offset);
        write_u16(bytes_, next_segment, next.segment);
    }

    /// Blocks of different DOS blocks are never neighbours.
    bool ends_at(FarAddress other) const {
        return other.segment == address_.segment && other.offset == address_.offset + length();
    }

    /// Shortens this block and gives the new one at its end.
    Block split_off(int size) {
        set_size(this->size() - size - size_word_length);
        Block tail({.segment = address_.segment, .offset = wrap_u16(address_.offset + length())});
        tail.set_size(size);
        return tail;
    }

    void merge_with_next_if_adjacent() {
        if (!ends_at(next()))
            return;
        const Block neighbour(next());
        set_size(size() + neighbour.length());
        set_next(neighbour.next());
    }

private:
    static constexpr std::size_t next_offset = 2;
    static constexpr std::size_t next_segment = 4;

    FarAddress address_;
    Bytes bytes_;
};

/// What to ask DOS for, and how much of it the pool uses.
struct Request {
    int units = 0;
    int length = 0;
};

/// A size word cannot span all of 64 KB.
constexpr Request largest_request{.units = 1024, .length = 65535};

constexpr Request request_of(int units) {
    return {units, units * unit_length};
}

constexpr Request request_nearest_to(int bytes) {
    return request_of((bytes + unit_length / 2) / unit_length);
}

class FarPool {
public:
    std::uint8_t* get(int size) {
        size = std::max(size, smallest_block);
        if (limit_ != 0 && std::int64_t{in_use_} + size >= limit_)
            return nullptr;
        if (!set_up_)
            grow(first_growth);

        std::uint8_t* content = first_fit(size);
        while (content == nullptr && open_reserved_block())
            content = first_fit(size);
        return content;
    }

    void release(Block block) {
        in_use_ -= block.length();
        const FarAddress before = insert(block);
        block.merge_with_next_if_adjacent();
        if (before != sentinel)
            Block(before).merge_with_next_if_adjacent();
    }

    void grow_once(std::int32_t bound) {
        if (!std::exchange(grown_, true))
            grow(bound);
    }

    void set_limit(std::int32_t limit) { limit_ = limit; }
    std::int32_t left() const { return total_ - in_use_; }

private:
    /// A DOS block that is not on the ring yet. Writing its size word costs a page of host memory, which a program
    /// that takes all there is should pay only for the blocks that it comes to use.
    struct ReservedBlock {
        std::uint16_t segment = 0;
        int length = 0;
    };

    std::uint8_t* first_fit(int size) {
        for (FarAddress before = sentinel, at = first_free_; at != sentinel;) {
            const Block block(at);
            if (block.size() >= size)
                return carve(before, block, size);
            before = std::exchange(at, block.next());
        }
        return nullptr;
    }

    bool open_reserved_block() {
        if (reserved_.empty())
            return false;
        Block block({.segment = reserved_.front().segment, .offset = 0});
        block.set_size(reserved_.front().length - size_word_length);
        insert(block);
        reserved_.pop();
        return true;
    }

    void link(FarAddress node, FarAddress next) {
        if (node == sentinel)
            first_free_ = next;
        else
            Block(node).set_next(next);
    }

    /// Puts the block into the ring in address order and gives the node before it.
    FarAddress insert(Block& block) {
        FarAddress before = sentinel;
        FarAddress after = first_free_;
        while (after != sentinel && after < block.address())
            before = std::exchange(after, Block(after).next());
        block.set_next(after);
        link(before, block.address());
        return before;
    }

    /// Takes the free block whole when too little of it would be left to stay on the ring.
    std::uint8_t* carve(FarAddress before, Block block, int size) {
        if (block.size() > size + largest_surplus)
            block = block.split_off(size);
        else
            link(before, block.next());
        in_use_ += block.length();
        return block.content();
    }

    bool add_dos_block(Request request) {
        const std::uint16_t segment = DOSALLOC(wrap_u16(request.units * paragraphs_per_unit));
        if (segment == 0)
            return false;
        reserved_.push({segment, request.length});
        total_ += request.units * unit_length;
        return true;
    }

    /// The request, or less when that is all the bound has room for.
    Request within(std::int32_t bound, Request request) const {
        if (bound == no_memory_bound)
            return request;
        if (total_ >= bound)
            return {};
        return bound - total_ > request.length ? request : request_nearest_to(bound - total_);
    }

    void grow(std::int32_t bound) {
        set_up_ = true;
        if (limit_ != 0)
            bound = bound == no_memory_bound ? limit_ : std::min(bound, limit_);

        const bool largest_fits = std::int64_t{bound} - total_ >= largest_request.length;
        for (Request request = largest_fits ? largest_request : within(bound, largest_request); request.units > 0;) {
            if (add_dos_block(request))
                request = within(bound, request);
            else
                request = request_of(request.units > fewest_units ? request.units / 2 : 0);
        }
    }

    FarAddress first_free_ = sentinel;
    std::queue<ReservedBlock> reserved_;
    std::int32_t total_ = 0;
    std::int32_t in_use_ = 0;
    std::int32_t limit_ = 0;
    bool set_up_ = false;
    bool grown_ = false;
};

platform::PerProcess<FarPool, platform::Layer::heap> pool;

constexpr std::size_t largest_size_word = 0xFFFF;

} // namespace

std::uint8_t* MEMPOOLGET(std::size_t size) {
    return size <= largest_size_word ? pool->get(to_int(size)) : nullptr;
}

std::uint8_t* MEMPOOLGETZ(std::size_t count, std::size_t size) {
    if (count > largest_size_word || size > largest_size_word)
        return nullptr;
    std::uint8_t* const block = MEMPOOLGET(count * size);
    if (block != nullptr)
        std::fill_n(block, count * size, std::uint8_t{0});
    return block;
}

void MEMPOOLREL(std::uint8_t* block) noexcept {
    pool->release(Block(platform::far_address_of(block - size_word_length)));
}

std::int32_t MEMPOOLLEFT() {
    return pool->left();
}

void MEMPOOLLIMIT(std::int32_t limit) {
    pool->set_limit(limit);
}

void MEMPOOLADD(std::int32_t bound, std::int32_t /*ceiling*/) {
    pool->grow_once(bound);
}

} // namespace quastell
