// Integer arithmetic with a stated width, truncation or rounding. Every helper is defined for every argument.
// Including this header also gives the little-endian fields of bytes.h.
#pragma once

#include "foundation/support/core/bytes.h"

#include <cstdint>
#include <limits>

namespace quastell {

/// The low 16 or 32 bits of a value, read as a signed or (`_u`) an unsigned number.
constexpr std::int16_t wrap16(std::int64_t value) {
    return static_cast<std::int16_t>(value);
}
constexpr std::uint16_t wrap_u16(std::int64_t value) {
    return static_cast<std::uint16_t>(value);
}
constexpr std::int32_t wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}
constexpr std::uint32_t wrap_u32(std::int64_t value) {
    return static_cast<std::uint32_t>(value);
}

constexpr std::uint8_t low_byte(std::int64_t value) {
    return static_cast<std::uint8_t>(value);
}
constexpr std::uint8_t high_byte(std::int64_t word) {
    return low_byte(word >> 8);
}
constexpr std::uint16_t low_word(std::int64_t value) {
    return wrap_u16(value);
}
constexpr std::uint16_t high_word(std::int64_t value) {
    return wrap_u16(value >> 16);
}
constexpr std::uint16_t make_word(int high, int low) {
    return wrap_u16(low_byte(high) << 8 | low_byte(low));
}
constexpr std::uint32_t make_long(int high, int low) {
    return std::uint32_t{low_word(high)} << 16 | low_word(low);
}

constexpr bool fits16(std::int64_t value) {
    return value == wrap16(value);
}
constexpr bool fits_u16(std::int64_t value) {
    return value == wrap_u16(value);
}
constexpr bool fits32(std::int64_t value) {
    return value == wrap32(value);
}

/// The value, or the nearer end of the range of `Integer` (at most 32 bits wide) when it lies outside.
template <class Integer>
constexpr Integer clamp_to(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<Integer>::min();
    constexpr std::int64_t highest = std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value < lowest ? lowest : value > highest ? highest : value);
}
constexpr std::int16_t clamp16(std::int64_t value) {
    return clamp_to<std::int16_t>(value);
}
constexpr std::uint16_t clamp_u16(std::int64_t value) {
    return clamp_to<std::uint16_t>(value);
}
constexpr std::int32_t clamp32(std::int64_t value) {
    return clamp_to<std::int32_t>(value);
}

/// A size or an index as a plain integer, and back; a negative number is the size 0.
constexpr int to_int(std::size_t size) {
    constexpr int highest = std::numeric_limits<int>::max();
    return size > std::size_t{highest} ? highest : static_cast<int>(size);
}
constexpr std::size_t to_size(std::int64_t value) {
    return value < 0 ? 0 : static_cast<std::size_t>(value);
}

/// A real without its fraction, clamped to 32 bits; 0 for what is not a number.
constexpr std::int32_t truncate32(double value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (value >= Limits::max())
        return Limits::max();
    if (value > Limits::min())
        return static_cast<std::int32_t>(value);
    return value < 0 ? Limits::min() : 0;
}

/// The nearest integer, halves away from zero, clamped to 32 bits.
constexpr std::int32_t round32(double value) {
    const std::int64_t whole = truncate32(value);
    const double fraction = value - static_cast<double>(whole);
    return clamp32(whole + (fraction >= 0.5) - (fraction <= -0.5));
}

/// The quotient cut toward zero. Like the other divisions here it gives 0 for a divisor of 0.
constexpr std::int64_t truncated_div(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == -1)
        return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(dividend));
    return divisor == 0 ? 0 : dividend / divisor;
}

/// The remainder of `truncated_div`: it has the sign of the dividend.
constexpr std::int64_t truncated_mod(std::int64_t dividend, std::int64_t divisor) {
    return divisor == 0 || divisor == -1 ? 0 : dividend % divisor;
}

/// The quotient rounded down.
constexpr std::int64_t floor_div(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t rest = truncated_mod(dividend, divisor);
    return truncated_div(dividend, divisor) - (rest != 0 && (rest < 0) != (divisor < 0));
}

/// The remainder of `floor_div`: it has the sign of the divisor.
constexpr std::int64_t floor_mod(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t rest = truncated_mod(dividend, divisor);
    return rest != 0 && (rest < 0) != (divisor < 0) ? rest + divisor : rest;
}

/// The quotient rounded up.
constexpr std::int64_t ceil_div(std::int64_t dividend, std::int64_t divisor) {
    return floor_div(dividend, divisor) + (truncated_mod(dividend, divisor) != 0);
}

constexpr std::uint64_t magnitude(std::int64_t value) {
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

/// The nearest quotient, halves away from zero.
constexpr std::int64_t rounded_div(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = truncated_div(dividend, divisor);
    const std::uint64_t rest = magnitude(truncated_mod(dividend, divisor));
    if (rest == 0 || 2 * rest < magnitude(divisor))
        return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

/// value * factor / divisor with an exact product, cut toward zero and clamped to 32 bits.
constexpr std::int32_t mul_div(std::int32_t value, std::int32_t factor, std::int32_t divisor) {
    return clamp32(truncated_div(std::int64_t{value} * factor, divisor));
}

} // namespace quastell
