// Components: the placed instances of symbols, and the walks over them and their pins.
// Every walk goes on while its visitor answers true.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/model/symbol_geometry.h"

#include <optional>
#include <utility>

namespace quastell::schematic {

class Host;

/// The attribute box of a component without attributes: it meets no box on a sheet.
inline constexpr Box no_attribute_box{{16000, 16000}, {-16000, -16000}};

struct sch_comp {
    /// Never null.
    const sch_symbol* symbol;
    Placement placement;
    /// The component's own attributes, in the symbol's frame. See attribute_search.h for those that it inherits.
    AttributeList attributes;
    /// Around all its attributes on the sheet, as `comp_attr_box` last found it.
    Box attribute_box = no_attribute_box;
};

/// In the order of the file.
using ComponentList = RecordList<sch_comp>;

inline sch_comp& comp_append(ComponentList& list, sch_comp component) {
    return list.list_append(std::move(component));
}

/// False when this very component is not in the list.
inline bool comp_remove(ComponentList& list, const sch_comp& component) {
    return list.list_unlink(component).has_value();
}

/// The placed rectangle of the symbol, and its middle with halves rounded down.
Box comp_box(const sch_comp& component);
Point comp_centre(const sch_comp& component);

inline Point comp_to_symbol(const sch_comp& component, Point on_sheet) {
    return component.placement.to_symbol(on_sheet);
}

/// One of the component's attributes as it lies on the sheet, where texts run only to the right or upwards.
AttributeView attr_to_sheet(const sch_comp& component, AttributeView attribute);
AttributeView attr_to_symbol(const sch_comp& component, AttributeView attribute);

using ComponentVisitor = FunctionRef<bool(sch_comp&)>;

/// These give the component at which `visit` stopped, or null. With a box they take only the components whose
/// rectangle meets it. The `_brk` form asks `check_break` after every ten components, and stops as `visit` would.
sch_comp* comp_list_walk(ComponentList& list, ComponentVisitor visit, const std::optional<Box>& box = {});
sch_comp* comp_list_walk_brk(ComponentList& list, Host& host, ComponentVisitor visit,
                             const std::optional<Box>& box = {});

/// Counts the components of a symbol and, unless `replacement` is null, makes them use that one.
int sym_replace(ComponentList& list, const sch_symbol& symbol, const sch_symbol* replacement, Host& host);

/// A pin on the sheet. It is a plain value: a host that has to remember a pin keeps a copy.
struct ComponentPin : PlacedPin {
    const sch_comp* component = nullptr;
    /// Among the pins of the symbol, from 0.
    int index = 0;
};

using PinVisitor = FunctionRef<bool(const ComponentPin&)>;

/// The pins of one component, or only those whose connection end lies in the box. False when `visit` stopped.
bool comp_pins(const sch_comp& component, const std::optional<Box>& box, PinVisitor visit);

inline bool comp_pin_walk(const sch_comp& component, PinVisitor visit) {
    return comp_pins(component, std::nullopt, visit);
}

inline bool comp_pins_box(const sch_comp& component, const Box& box, PinVisitor visit) {
    return comp_pins(component, box, visit);
}

/// The same over a list. Each call looks at every component, so it does not suit a loop over all pins of a sheet.
bool comp_pin_walk_box(const ComponentList& list, const Box& box, PinVisitor visit);
bool all_pins(const ComponentList& list, PinVisitor visit);

/// The attributes of the list that refer to the pin's connection end, such as its number.
const sch_attr* pin_attr_walk(const SymbolPin& pin, Size symbol_size, const AttributeList& list,
                              FunctionRef<bool(const sch_attr&)> visit);

} // namespace quastell::schematic
