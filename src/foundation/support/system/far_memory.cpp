#include "foundation/support/system/far_memory.h"

#include "foundation/support/core/integers.h"

#include <algorithm>
#include <cstring>

namespace quastell {
namespace {

constexpr std::size_t word_size = 2;

/// So many bytes at a far address, or fewer where the segment ends.
Bytes far_area(FarAddress address, std::size_t count) {
    const Bytes rest = platform::far_bytes(address);
    return rest.first(std::min(count, rest.size()));
}

} // namespace

void _MEMMOVE(void* target, const void* source, std::size_t count) {
    if (count > 0)
        std::memmove(target, source, count);
}

void MEMPP(void* target, const void* source, std::size_t count) {
    _MEMMOVE(target, source, count);
}

void MEMFF(FarAddress target, FarAddress source, std::size_t count) {
    const Bytes from = far_area(source, count);
    MEMFP(target, from.data(), from.size());
}

void MEMFP(FarAddress target, const void* source, std::size_t count) {
    const Bytes to = far_area(target, count);
    _MEMMOVE(to.data(), source, to.size());
}

void MEMPF(void* target, FarAddress source, std::size_t count) {
    const Bytes from = far_area(source, count);
    _MEMMOVE(target, from.data(), from.size());
}

void MEMPB(void* target, std::uint8_t byte, std::size_t count) {
    std::fill_n(static_cast<std::uint8_t*>(target), count, byte);
}

void MEMFB(FarAddress target, std::uint8_t byte, std::size_t count) {
    const Bytes to = far_area(target, count);
    MEMPB(to.data(), byte, to.size());
}

void MEMPW(void* target, std::uint16_t word, std::size_t count) {
    const Bytes to(static_cast<std::uint8_t*>(target), count * word_size);
    for (std::size_t offset = 0; offset < to.size(); offset += word_size)
        write_u16(to, offset, word);
}

void MEMFW(FarAddress target, std::uint16_t word, std::size_t count) {
    const Bytes to = far_area(target, count * word_size);
    MEMPW(to.data(), word, to.size() / word_size);
}

void MEMWPP(void* target, const void* source, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        static_cast<std::uint8_t*>(target)[i * word_size] = static_cast<const std::uint8_t*>(source)[i];
}

void MEMWPB(void* target, std::uint8_t byte, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        static_cast<std::uint8_t*>(target)[i * word_size] = byte;
}

int MEMCMPP(const void* first, const void* second, std::size_t count) {
    const int order = count > 0 ? std::memcmp(first, second, count) : 0;
    return (order > 0) - (order < 0);
}

FarAddress SYDPTRSPLIT(const void* pointer) {
    return platform::far_address_of(pointer);
}

std::uint16_t SYDPTRSE(const void* pointer) {
    return SYDPTRSPLIT(pointer).segment;
}

std::uint16_t SYDPTROF(const void* pointer) {
    return SYDPTRSPLIT(pointer).offset;
}

std::uint8_t* SYDPTRJOIN(std::uint16_t segment, std::uint16_t offset) {
    const Bytes bytes = platform::far_bytes({segment, offset});
    return bytes.empty() ? nullptr : bytes.data();
}

FarAddress SYFPTRSPLIT(const platform::FarRoutine& routine) {
    return routine.address();
}

std::uint16_t SYFPTRSE(const platform::FarRoutine& routine) {
    return SYFPTRSPLIT(routine).segment;
}

std::uint16_t SYFPTROF(const platform::FarRoutine& routine) {
    return SYFPTRSPLIT(routine).offset;
}

FarAddress SYFPTRJOIN(std::uint16_t segment, std::uint16_t offset) {
    return {segment, offset};
}

} // namespace quastell
