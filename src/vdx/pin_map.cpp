/*
 * Numbers the pins of a sheet by walking its components in list order, and keeps them sorted by
 * end point for lookup. `PinMap` collects its pins through `walk_numbered_pins`, so both give a
 * pin the same two numbers.
 */
#include "vdx/pin_map.h"

#include <algorithm>
#include <tuple>

namespace quastell::vdx {
namespace {

constexpr auto by_point = [](const NumberedPin& a, const NumberedPin& b) { return a.point < b.point; };

} // namespace

bool walk_numbered_pins(const schematic::ComponentList& components, FunctionRef<bool(const NumberedPin&)> visit) {
    int symbol_index = 0;
    for (const schematic::sch_comp& component : components) {
        const bool went_through = comp_pin_walk(component, [&](const schematic::ComponentPin& pin) {
            return visit({pin.connection, symbol_index, pin.index, &component});
        });
        if (!went_through)
            return false;
        // Counts components, not pins: the pins of the third component all carry 2.
        ++symbol_index;
    }
    return true;
}

PinMap::PinMap(const schematic::ComponentList& components) {
    walk_numbered_pins(components, [&](const NumberedPin& pin) {
        pins_.push_back(pin);
        return true;
    });
    // The point must come first for `equal_range` to work; the two indices then keep pins on one
    // point in model order.
    std::sort(pins_.begin(), pins_.end(), [](const NumberedPin& a, const NumberedPin& b) {
        return std::tie(a.point, a.symbol_index, a.pin_index) < std::tie(b.point, b.symbol_index, b.pin_index);
    });
}

std::span<const NumberedPin> PinMap::pins_at(Point point) const {
    // `by_point` ignores the indices, so a probe holding just the point matches every pin there.
    // Without a match the span is empty.
    const auto [first, last] = std::equal_range(pins_.begin(), pins_.end(), NumberedPin{point}, by_point);
    return {first, last};
}

} // namespace quastell::vdx
