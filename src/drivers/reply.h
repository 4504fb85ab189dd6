// The bytes with which a back end answers one call, written straight into the program's buffer.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace quastell::drivers {

/// `scaled` / 10^`places`, written with all its places.
struct Decimal {
    std::int64_t scaled = 0;
    int places = 0;
};

constexpr std::int64_t power_of_ten(int exponent) {
    return exponent == 0 ? 1 : 10 * power_of_ten(exponent - 1);
}

/// The nearest number with that many places.
Decimal rounded(double value, int places);

/// Never allocates, and never writes outside the buffer: what does not fit is left out.
class Reply {
public:
    explicit Reply(std::span<std::uint8_t> buffer) : buffer_(buffer) {}

    std::size_t size() const { return size_; }
    std::size_t room() const { return buffer_.size() - size_; }

    Reply& operator<<(std::string_view text) { return append(text.data(), text.size()); }
    Reply& operator<<(char character) { return append(&character, 1); }
    Reply& operator<<(int number) { return *this << std::int64_t{number}; }
    Reply& operator<<(std::int64_t number);
    Reply& operator<<(Decimal number);

    /// Binary data: the low 8 bits, the low 16 bits with the low byte first, and bytes as they are.
    Reply& byte(int value) { return *this << static_cast<char>(value); }
    Reply& word(int value) { return byte(value).byte(value >> 8); }
    Reply& bytes(std::span<const std::uint8_t> data) { return append(data.data(), data.size()); }

private:
    Reply& append(const void* data, std::size_t count) {
        if (count != 0 && count <= room()) {
            std::memcpy(buffer_.data() + size_, data, count);
            size_ += count;
        }
        return *this;
    }

    std::span<std::uint8_t> buffer_;
    std::size_t size_ = 0;
};

} // namespace quastell::drivers
