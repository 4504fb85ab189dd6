// The stack-up of a board. Plot files and layer masks know a layer by its number: 1 is the top, 2 the bottom, and the
// inner layers follow in pairs. Vias and the user know it by its position in the stack, counted from 0 at the top.
#pragma once

#include <cstdint>
#include <string>

namespace quastell::nemet {

inline constexpr int top_layer = 1;
inline constexpr int bottom_layer = 2;
inline constexpr int last_copper_layer = 31;
inline constexpr int most_layers = 32;

/// Bit n - 1 stands for layer n.
using LayerMask = std::uint32_t;

/// Bit p stands for position p.
using PositionMask = std::uint32_t;

/// The layer is 1 or more.
constexpr LayerMask layer_mask(int layer) {
    return LayerMask{1} << ((layer < most_layers ? layer : most_layers) - 1);
}

constexpr bool layer_bit(int layer, LayerMask mask) {
    return (mask & layer_mask(layer)) != 0;
}

struct layer_order {
    int layer_count = 2; ///< 1 to `most_layers`

    int bottom_position() const { return layer_count - 1; }
    LayerMask all_layers() const { return layer_mask(layer_count) | (layer_mask(layer_count) - 1); }

    /// With an odd count the last inner layer has no partner, and lies next to the bottom.
    bool has_lone_inner_layer() const { return layer_count % 2 == 1; }

    int position_layer(int position) const;

    /// 31 for a number that no position has.
    int layer_position(int layer) const;

    /// Codes are positions that stay the same whatever the layer count: the top is -1 and the bottom -2.
    int position_code(int position) const;
    int code_layer(int code) const;
    int layer_code(int layer) const;

    /// Both drop what lies beyond the layer count.
    LayerMask positions_to_layers(PositionMask positions) const;
    PositionMask layers_to_positions(LayerMask layers) const;

    /// "TOP", "BOTTOM" or "Inner 2", as it fits a field of that size with its terminator.
    std::string layer_name(int position, int size) const;
    std::string layer_name_10(int position) const { return layer_name(position, 10); }
};

} // namespace quastell::nemet
