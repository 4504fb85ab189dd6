// All pins of a sheet by the point where they end, which finds the pins that touch each other without a wire.
#pragma once

#include "schematic/model/component.h"

#include <span>
#include <vector>

namespace quastell::vdx {

/// A pin with the two numbers that the model knows it by.
struct NumberedPin {
    Point point;
    int symbol_index = 0;
    int pin_index = 0;
    const schematic::sch_comp* component = nullptr;

    bool operator==(const NumberedPin&) const = default;
};

/// Visits the pins in the order of the model, until `visit` answers false; the result is then false too.
bool walk_numbered_pins(const schematic::ComponentList& components, FunctionRef<bool(const NumberedPin&)> visit);

class PinMap {
public:
    explicit PinMap(const schematic::ComponentList& components);

    /// In the order of the model.
    std::span<const NumberedPin> pins_at(Point point) const;

private:
    std::vector<NumberedPin> pins_;
};

} // namespace quastell::vdx
