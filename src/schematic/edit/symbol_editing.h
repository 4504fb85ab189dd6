// What an editor does with symbols and components.
#pragma once

#include "schematic/model/sheet.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// A draft from which `sym_define` makes the same definition again.
SymbolDraft sym_to_working(const sch_symbol& symbol);

/// Lets the user name a symbol, in the way that the host finds out first. The name is normalised.
std::optional<std::string> sym_choose_name(Host& host);

/// Places a component behind the others; null when no symbol of exactly that name is loaded.
sch_comp* comp_add(Sheet& sheet, std::string_view symbol_name, const Placement& placement);

/// A component that is on no list, with copies of the attributes as `attr_list_copy` makes them.
sch_comp comp_copy(const sch_comp& source);

/// For a host that keeps many pins in mind, such as those that a drag stretches wires to.
class PinHandles {
public:
    /// Gives its record back when it goes, and must not outlive this object.
    using Handle = Pool<ComponentPin>::Ptr;

    Handle pinh_make(const ComponentPin& pin) { return pins_.make(pin); }
    Handle pinh_copy(const Handle& source) { return pinh_make(*source); }
    int in_use() const { return pins_.in_use(); }

private:
    Pool<ComponentPin> pins_{73};
};

} // namespace quastell::schematic
