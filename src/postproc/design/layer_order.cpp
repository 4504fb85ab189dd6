/*
 * Converts between layer numbers, stack positions and codes, and applies these conversions bit by
 * bit to whole masks. A position becomes a layer by way of its code; the way back searches the
 * same pairing formula, so a change to the pairs reaches both directions. The layer count decides
 * where the bottom lies and whether a lone inner layer sits in front of it.
 */
#include "postproc/design/layer_order.h"

#include "foundation/support/text/format.h"
#include "foundation/support/text/strings.h"

#include <algorithm>

namespace quastell::nemet {
namespace {

constexpr int top_code = -1;
constexpr int bottom_code = -2;
constexpr int last_inner_position = 30;

/// 4, 3, 6, 5, 8, 7 and so on.
constexpr int inner_layer_at(int position) {
    return std::min(position % 2 == 1 ? position + 3 : position + 1, last_copper_layer);
}

} // namespace

int layer_order::position_layer(int position) const {
    return code_layer(position_code(position));
}

int layer_order::layer_position(int layer) const {
    if (layer == top_layer)
        return 0;
    if (layer == bottom_layer)
        return bottom_position();
    if (layer == layer_count && has_lone_inner_layer())
        return bottom_position() - 1;
    // Layer 5 is compared with 4, 3, 6 and 5, which makes its position 4. A search without a match
    // ends at 31, still a valid shift for a PositionMask.
    int position = 1;
    while (position <= last_inner_position && inner_layer_at(position) != layer)
        ++position;
    return position;
}

int layer_order::position_code(int position) const {
    // With a single layer, position 0 is the bottom position too; testing for 0 first makes it the
    // top.
    return position == 0 ? top_code : position == bottom_position() ? bottom_code : position;
}

int layer_order::code_layer(int code) const {
    if (code <= 0)
        return code == bottom_code ? bottom_layer : top_layer;
    // Of five layers the lone one is 5, at position 3, where the pairing alone would give 6.
    return code == bottom_position() - 1 && has_lone_inner_layer() ? layer_count : inner_layer_at(code);
}

int layer_order::layer_code(int layer) const {
    return layer == top_layer ? top_code : layer == bottom_layer ? bottom_code : layer_position(layer);
}

LayerMask layer_order::positions_to_layers(PositionMask positions) const {
    LayerMask layers = 0;
    for (int position = 0; position < layer_count; ++position)
        if ((positions >> position & 1) != 0)
            layers |= layer_mask(position_layer(position));
    return layers;
}

PositionMask layer_order::layers_to_positions(LayerMask layers) const {
    PositionMask positions = 0;
    for (int layer = 1; layer <= layer_count; ++layer)
        if (layer_bit(layer, layers))
            positions |= PositionMask{1} << layer_position(layer);
    return positions;
}

std::string layer_order::layer_name(int position, int size) const {
    const int code = position_code(position);
    return STRNZCPY(code == top_code ? "TOP" : code == bottom_code ? "BOTTOM" : STRFMT("Inner %d", position), size);
}

} // namespace quastell::nemet
