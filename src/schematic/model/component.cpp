/*
 * Places symbols on the sheet: converts attributes between the symbol's frame and the sheet, and
 * walks over components and their pins. Walks with a box test the component's placed rectangle
 * first, and a component that misses it counts as passed, not as a stop. The component walks
 * return the place where they stopped, while the pin walks turn that into false.
 */
#include "schematic/model/component.h"

#include "schematic/model/host.h"

namespace quastell::schematic {
namespace {

constexpr int components_between_break_tests = 10;

/// Turning a text over twice restores it, so this serves both directions.
void turn_lettering(AttributeLayout& attribute, Rotation rotation) {
    // Only level (0) and upright (1) remain: an upright text under rotation code 3 gives (1 + 3) %
    // 2 = 0. Stored turns of 2 or 3 are therefore not restored by converting there and back.
    attribute.quarter_turns = static_cast<std::uint8_t>((attribute.quarter_turns + rotation_code(rotation)) % 2);
    attribute.anchor = attr_anchor_turn(rotation, attribute.anchor);
}

bool meets(const sch_comp& component, const std::optional<Box>& box) {
    return !box || box->overlaps(comp_box(component));
}

} // namespace

Box comp_box(const sch_comp& component) {
    return sym_extent(*component.symbol, component.placement);
}

Point comp_centre(const sch_comp& component) {
    const Box box = comp_box(component);
    // The shift rounds down below zero too: edges at -5 and 2 give -3 >> 1 = -2, where a division
    // would give -1.
    return {(box.min.x + box.max.x) >> 1, (box.min.y + box.max.y) >> 1};
}

// Works on a copy of the view, whose name and value still borrow the owner's text and must not
// outlive it.
AttributeView attr_to_sheet(const sch_comp& component, AttributeView attribute) {
    attribute.position = component.placement.to_sheet(attribute.position);
    attribute.reference = component.placement.to_sheet(attribute.reference);
    turn_lettering(attribute, component.placement.rotation);
    return attribute;
}

AttributeView attr_to_symbol(const sch_comp& component, AttributeView attribute) {
    attribute.position = comp_to_symbol(component, attribute.position);
    attribute.reference = comp_to_symbol(component, attribute.reference);
    turn_lettering(attribute, component.placement.rotation);
    return attribute;
}

sch_comp* comp_list_walk(ComponentList& list, ComponentVisitor visit, const std::optional<Box>& box) {
    return list.walk([&](sch_comp& component) { return !meets(component, box) || visit(component); });
}

sch_comp* comp_list_walk_brk(ComponentList& list, Host& host, ComponentVisitor visit, const std::optional<Box>& box) {
    int passed = 0;
    return list.walk([&](sch_comp& component) {
        // The count includes components that miss the box. The host is first asked before the
        // eleventh component, and a break returns that component unvisited.
        const bool test_due = passed > 0 && passed % components_between_break_tests == 0;
        ++passed;
        if (test_due && host.check_break())
            return false;
        return !meets(component, box) || visit(component);
    });
}

int sym_replace(ComponentList& list, const sch_symbol& symbol, const sch_symbol* replacement, Host& host) {
    int users = 0;
    for (sch_comp& component : list) {
        // Symbols are told apart by address, not by content. The replacement is kept as a bare
        // pointer, so it has to outlive the components.
        if (component.symbol != &symbol)
            continue;
        ++users;
        if (replacement) {
            host.change_begin();
            component.symbol = replacement;
            host.change_end();
        }
    }
    return users;
}

bool comp_pins(const sch_comp& component, const std::optional<Box>& box, PinVisitor visit) {
    // The loop ends at the first index for which the symbol has no pin. Pins outside the box still
    // advance the index, so it remains the pin's number in the symbol.
    for (int index = 0; const std::optional<PlacedPin> pin = sym_pin(*component.symbol, index, component.placement);
         ++index)
        if ((!box || box->contains(pin->connection)) && !visit({*pin, &component, index}))
            return false;
    return true;
}

bool comp_pin_walk_box(const ComponentList& list, const Box& box, PinVisitor visit) {
    // A null result means that no visitor stopped the walk, hence the negation.
    return !list.walk(
        [&](const sch_comp& component) { return !meets(component, box) || comp_pins_box(component, box, visit); });
}

bool all_pins(const ComponentList& list, PinVisitor visit) {
    return !list.walk([&](const sch_comp& component) { return comp_pin_walk(component, visit); });
}

const sch_attr* pin_attr_walk(const SymbolPin& pin, Size symbol_size, const AttributeList& list,
                              FunctionRef<bool(const sch_attr&)> visit) {
    // The connection end is in the symbol's frame, so the list must be too. Only the given list is
    // read; the hiding of inherited attributes is not applied.
    const Point connection = pin_connection(pin, symbol_size);
    return list.walk([&](const sch_attr& attribute) { return attribute.reference != connection || visit(attribute); });
}

} // namespace quastell::schematic
