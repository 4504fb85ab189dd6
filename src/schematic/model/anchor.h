// The point of a text's box that its position names.
#pragma once

#include "foundation/font/stroke_font.h"

namespace quastell::schematic {

/// A file may hold the codes 9 to 15 as well. They are kept, and place a text as `bottom_left` does.
using Anchor = Justification;

/// How far along one axis of the box an anchor lies: start is left or bottom.
enum class Along { start, middle, end };

constexpr int anchor_code(Anchor anchor) {
    return static_cast<int>(anchor);
}

/// The anchor in the low four bits of a field.
constexpr Anchor anchor_from(int bits) {
    return static_cast<Anchor>(bits & 0x0F);
}

constexpr bool is_named(Anchor anchor) {
    return anchor <= Anchor::top_right;
}

constexpr Along horizontal_place(Anchor anchor) {
    return is_named(anchor) ? static_cast<Along>(anchor_code(anchor) % 3) : Along::start;
}

constexpr Along vertical_place(Anchor anchor) {
    return is_named(anchor) ? static_cast<Along>(anchor_code(anchor) / 3) : Along::start;
}

} // namespace quastell::schematic
