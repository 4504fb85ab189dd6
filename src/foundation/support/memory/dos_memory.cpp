#include "foundation/support/memory/dos_memory.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_gate.h"

namespace quastell {
namespace {

/// The program's stack is taken to fill the first 4 KB of its data segment.
constexpr int stack_paragraphs = 256;
constexpr int program_paragraphs = platform::data_segment + stack_paragraphs + 1 - platform::program_segment_prefix;

} // namespace

std::uint16_t DOSALLOC(std::uint16_t paragraphs) {
    const auto segment = platform::allocate_block(paragraphs);
    return dos_succeeded(segment.error()) ? *segment : std::uint16_t{0};
}

bool DOSFREE(std::uint16_t segment) {
    return dos_succeeded(platform::free_block(segment));
}

std::uint16_t DOSMAXALLOC() {
    return platform::largest_free_block();
}

bool DOSSETBLOCK(std::uint16_t paragraphs) {
    return dos_succeeded(platform::resize_block(platform::program_segment_prefix, paragraphs));
}

bool SYSETMEM(std::uint16_t paragraphs) {
    return DOSSETBLOCK(clamp_u16(program_paragraphs + paragraphs));
}

} // namespace quastell
