// Giving a component attributes of its own in place of those that it inherits from its symbol.
#pragma once

#include "schematic/model/sheet.h"

namespace quastell::schematic {

/// Whether this very record is in the component's own list.
bool comp_owns_attr(const sch_comp& component, const sch_attr& attribute);

/// The own attribute that overrides this one of the symbol. When there is none, a copy is appended.
sch_attr& comp_own_attr(sch_comp& component, const sch_attr& of_symbol);

/// Makes an attribute of the component like `source`. The symbol is shared and stays as it is: for an inherited
/// attribute the component gets `source` as its own, and with it the symbol's other attributes of that name.
void comp_set_attr(Sheet& sheet, sch_comp& component, const sch_attr& attribute, const sch_attr& source);

} // namespace quastell::schematic
