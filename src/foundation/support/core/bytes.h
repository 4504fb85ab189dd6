// Little-endian fields in the bytes of files, driver blocks and DOS memory.
// A span's end is never passed: a byte beyond it reads as 0 and is not written. A reader that must tell a short
// file from one full of zeros asks `holds` first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quastell {

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;

inline ConstBytes bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view text_of(ConstBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Whether `count` bytes lie at the offset.
constexpr bool holds(ConstBytes bytes, std::size_t offset, std::size_t count) {
    return offset <= bytes.size() && count <= bytes.size() - offset;
}

constexpr std::uint32_t read_field(ConstBytes bytes, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width && holds(bytes, offset, i + 1); ++i)
        value |= std::uint32_t{bytes[offset + i]} << (8 * i);
    return value;
}

constexpr std::uint8_t read_u8(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(read_field(bytes, offset, 1));
}
constexpr std::uint16_t read_u16(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(read_field(bytes, offset, 2));
}
constexpr std::int16_t read_i16(ConstBytes bytes, std::size_t offset) {
    return static_cast<std::int16_t>(read_field(bytes, offset, 2));
}
constexpr std::uint32_t read_u32(ConstBytes bytes, std::size_t offset) {
    return read_field(bytes, offset, 4);
}

constexpr void write_field(Bytes bytes, std::size_t offset, std::size_t width, std::int64_t value) {
    for (std::size_t i = 0; i < width && holds(bytes, offset, i + 1); ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

/// These store the low 16 or 32 bits of the value, so they serve signed fields too.
constexpr void write_u16(Bytes bytes, std::size_t offset, std::int64_t value) {
    write_field(bytes, offset, 2, value);
}
constexpr void write_u32(Bytes bytes, std::size_t offset, std::int64_t value) {
    write_field(bytes, offset, 4, value);
}

/// Appends a field to a std::string or a vector of bytes.
template <class Buffer>
void append_u8(Buffer& buffer, std::int64_t value) {
    buffer.push_back(static_cast<typename Buffer::value_type>(value));
}
template <class Buffer>
void append_u16(Buffer& buffer, std::int64_t value) {
    append_u8(buffer, value);
    append_u8(buffer, value >> 8);
}
template <class Buffer>
void append_u32(Buffer& buffer, std::int64_t value) {
    append_u16(buffer, value);
    append_u16(buffer, value >> 16);
}

} // namespace quastell
