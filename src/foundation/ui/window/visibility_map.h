// A set of screen cells: those that a window owns, or those that are to be drawn.
#pragma once

#include "foundation/ui/window/screen_gate.h"
#include "foundation/ui/window/window.h"
#include "platform/screen.h"

#include <array>
#include <cstdint>
#include <span>

namespace quastell {

constexpr ScreenArea whole_screen{.height = platform::screen_rows, .width = platform::screen_columns};

class VisibilityMap {
public:
    VisibilityMap() = default;

    /// The cells of the area that lie on the screen.
    explicit VisibilityMap(ScreenArea area);

    VisibilityMap without(const VisibilityMap& other) const;
    void add(const VisibilityMap& other);
    bool owns(ScreenPosition cell) const;
    bool empty() const { return words_ == Words{}; }

    /// Puts cells on the screen, as far as they belong to this map.
    void put_row(std::span<const ScreenCell> cells, ScreenPosition start) const;

private:
    static constexpr int bits_per_word = 16;
    static constexpr int words_per_row = (platform::screen_columns + bits_per_word - 1) / bits_per_word;
    using Words = std::array<std::uint16_t, std::size_t{platform::screen_rows} * words_per_row>;

    static std::size_t word_of(ScreenPosition cell);

    Words words_{};
};

} // namespace quastell
