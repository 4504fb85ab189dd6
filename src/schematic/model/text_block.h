// The texts of a sheet, kept small: a sheet holds tens of thousands of them in a pool of two megabytes.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>

namespace quastell::schematic {

/// One or two strings in a single block of `MEMGIVE`, each as its length byte, its characters and a NUL.
class TextBlock {
public:
    /// A longer string is cut.
    static constexpr std::size_t longest = 255;

    TextBlock() = default;
    explicit TextBlock(std::string_view first, std::string_view second = {});
    TextBlock(const TextBlock& other) : TextBlock(other.first(), other.second()) {}
    TextBlock(TextBlock&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
    TextBlock& operator=(TextBlock other) noexcept {
        std::swap(block_, other.block_);
        return *this;
    }
    ~TextBlock();

    std::string_view first() const { return block_ ? string_at(block_) : std::string_view(); }
    std::string_view second() const { return block_ ? string_at(block_ + first().size() + framing) : first(); }

    bool operator==(const TextBlock& other) const { return first() == other.first() && second() == other.second(); }

private:
    static constexpr std::size_t framing = 2;

    static std::string_view string_at(const char* length) { return {length + 1, static_cast<unsigned char>(*length)}; }

    char* block_ = nullptr;
};

} // namespace quastell::schematic
