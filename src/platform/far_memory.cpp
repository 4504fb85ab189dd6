#include "platform/far_memory.h"

#include "platform/detail/segments.h"
#include "platform/machine.h"

#include <algorithm>
#include <new>
#include <utility>

#include <sys/mman.h>

namespace quastell::platform {
namespace {

constexpr std::uint8_t interrupt_return_opcode = 0xCF;

struct Unmap {
    std::size_t size;
    void operator()(std::uint8_t* bytes) const { munmap(bytes, size); }
};

using Pages = std::unique_ptr<std::uint8_t, Unmap>;

/// Zeroed memory that costs nothing until it is touched: a program may take all there is and use little of it.
Pages map_pages(std::size_t size) {
    void* bytes = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return {bytes != MAP_FAILED ? static_cast<std::uint8_t*>(bytes) : nullptr, Unmap{size}};
}

struct Segment {
    bool in_use = false;
    std::span<std::uint8_t> bytes;
    std::uint16_t first_offset = 0;
    Pages block;
    std::unique_ptr<DriverBackEnd> back_end;
};

/// A run of segment numbers, of which the lowest free one is handed out.
class SegmentRange {
public:
    SegmentRange(std::uint16_t first, std::uint16_t end) : first_(first), end_(end) {}

    /// 0 when all are taken.
    std::uint16_t claim(std::span<std::uint8_t> bytes, std::uint16_t first_offset) {
        while (lowest_free_ < segments_.size() && segments_[lowest_free_].in_use)
            ++lowest_free_;
        if (first_ + lowest_free_ == end_)
            return 0;
        Segment& segment = lowest_free_ < segments_.size() ? segments_[lowest_free_] : segments_.emplace_back();
        segment.in_use = true;
        segment.bytes = bytes;
        segment.first_offset = first_offset;
        return static_cast<std::uint16_t>(first_ + lowest_free_);
    }

    void release(std::uint16_t number) {
        Segment* segment = find(number);
        if (segment == nullptr)
            return;
        // A back end may hold mappings of its own, so it goes only when the table is in order again.
        const Segment released = std::exchange(*segment, {});
        lowest_free_ = std::min<std::size_t>(lowest_free_, number - first_);
    }

    void release_all() {
        for (std::size_t index = 0; index < segments_.size(); ++index)
            release(static_cast<std::uint16_t>(first_ + index));
    }

    Segment* find(std::uint16_t number) {
        const auto index = static_cast<std::size_t>(number - first_);
        return index < segments_.size() && segments_[index].in_use ? &segments_[index] : nullptr;
    }

    FarAddress address_of(const void* byte) const {
        for (std::size_t index = 0; index < segments_.size(); ++index) {
            const Segment& segment = segments_[index];
            const std::uintptr_t distance =
                reinterpret_cast<std::uintptr_t>(byte) - reinterpret_cast<std::uintptr_t>(segment.bytes.data());
            if (distance < segment.bytes.size() && segment.first_offset + distance <= UINT16_MAX)
                return {static_cast<std::uint16_t>(first_ + index),
                        static_cast<std::uint16_t>(segment.first_offset + distance)};
        }
        return {};
    }

private:
    std::uint16_t first_;
    std::uint16_t end_;
    std::size_t lowest_free_ = 0;
    std::vector<Segment> segments_;
};

struct FarMemory {
    SegmentRange blocks{0x1000, 0x6000};
    SegmentRange mappings{0x6000, monochrome_screen_segment};
    std::size_t free_paragraphs = machine().dos_memory_size() / paragraph_size;
    std::size_t own_paragraphs = 0;
    std::array<std::uint8_t, detail::most_routines> routine_bytes = {interrupt_return_opcode};

    FarMemory() = default;
    FarMemory(const FarMemory&) = delete;
    FarMemory& operator=(const FarMemory&) = delete;
    ~FarMemory() {
        blocks.release_all();
        mappings.release_all();
    }

    Segment* find(std::uint16_t number) {
        Segment* segment = mappings.find(number);
        return segment != nullptr ? segment : blocks.find(number);
    }
};

PerProcess<FarMemory, Layer::platform> memory;

std::span<std::uint8_t> from_offset(std::span<std::uint8_t> bytes, int offset) {
    return offset >= 0 && std::cmp_less(offset, bytes.size()) ? bytes.subspan(offset) : std::span<std::uint8_t>();
}

std::span<std::uint8_t> screen_bytes() {
    static_assert(sizeof(Screen::rows) == std::size_t{2} * screen_rows * screen_columns);
    return {reinterpret_cast<std::uint8_t*>(&screen().rows), sizeof(Screen::rows)};
}

DosError resize_own_block(std::size_t paragraphs) {
    const std::size_t available = memory->free_paragraphs + memory->own_paragraphs;
    if (paragraphs > available)
        return DosError::not_enough_memory;
    memory->own_paragraphs = paragraphs;
    memory->free_paragraphs = available - paragraphs;
    return DosError::none;
}

} // namespace

std::span<std::uint8_t> far_bytes(FarAddress address) {
    if (const Segment* segment = memory->find(address.segment))
        return from_offset(segment->bytes, address.offset - segment->first_offset);
    if (address.segment == colour_screen_segment || address.segment == monochrome_screen_segment)
        return from_offset(screen_bytes(), address.offset);
    if (address.segment == detail::routine_segment)
        return from_offset(memory->routine_bytes, address.offset);
    return {};
}

FarAddress far_address_of(const void* byte) {
    const FarAddress in_block = memory->blocks.address_of(byte);
    return in_block.segment != 0 ? in_block : memory->mappings.address_of(byte);
}

FarMapping::FarMapping(std::span<std::uint8_t> bytes, std::uint16_t first_offset)
    : address_{memory->mappings.claim(bytes, first_offset), first_offset} {
    if (address_.segment == 0)
        throw std::bad_alloc();
}

FarMapping::FarMapping(std::span<char> text)
    : FarMapping(std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size())) {}

FarMapping::FarMapping(FarMapping&& other) noexcept : address_(std::exchange(other.address_, {})) {}

FarMapping& FarMapping::operator=(FarMapping&& other) noexcept {
    const FarMapping previous(std::move(*this));
    address_ = std::exchange(other.address_, {});
    return *this;
}

FarMapping::~FarMapping() {
    if (address_.segment != 0)
        memory->mappings.release(address_.segment);
}

Result<std::uint16_t> allocate_block(std::uint16_t paragraphs) {
    if (paragraphs > largest_free_block())
        return DosError::not_enough_memory;
    const std::size_t size = paragraphs * paragraph_size;
    Pages block = map_pages(std::max(size, paragraph_size));
    const std::uint16_t segment = block ? memory->blocks.claim({block.get(), size}, 0) : 0;
    if (segment == 0)
        return DosError::not_enough_memory;
    memory->blocks.find(segment)->block = std::move(block);
    memory->free_paragraphs -= paragraphs;
    return segment;
}

DosError free_block(std::uint16_t segment) {
    const Segment* block = memory->blocks.find(segment);
    if (block == nullptr)
        return DosError::invalid_block;
    memory->free_paragraphs += block->bytes.size() / paragraph_size;
    memory->blocks.release(segment);
    return DosError::none;
}

DosError resize_block(std::uint16_t segment, std::uint16_t paragraphs) {
    if (segment == program_segment_prefix)
        return resize_own_block(paragraphs);
    Segment* block = memory->blocks.find(segment);
    if (block == nullptr)
        return DosError::invalid_block;
    const std::size_t size = paragraphs * paragraph_size;
    if (size > block->bytes.size())
        return DosError::not_enough_memory;
    memory->free_paragraphs += (block->bytes.size() - size) / paragraph_size;
    block->bytes = block->bytes.first(size);
    return DosError::none;
}

std::uint16_t largest_free_block() {
    return static_cast<std::uint16_t>(std::min<std::size_t>(memory->free_paragraphs, UINT16_MAX - 1));
}

std::unique_ptr<DriverBackEnd>* detail::back_end_slot(std::uint16_t segment) {
    Segment* found = memory->find(segment);
    return found != nullptr ? &found->back_end : nullptr;
}

} // namespace quastell::platform
