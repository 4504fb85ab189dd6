#include "schematic/edit/components/own_attributes.h"

#include "schematic/model/attribute_geometry.h"

namespace quastell::schematic {

bool comp_owns_attr(const sch_comp& component, const sch_attr& attribute) {
    return component.attributes.walk([&](const sch_attr& own) { return &own != &attribute; }) != nullptr;
}

sch_attr& comp_own_attr(sch_comp& component, const sch_attr& of_symbol) {
    for (sch_attr& own : component.attributes)
        if (own.reference == of_symbol.reference && own.name() == of_symbol.name())
            return own;
    return component.attributes.list_append(of_symbol);
}

void comp_set_attr(Sheet& sheet, sch_comp& component, const sch_attr& attribute, const sch_attr& source) {
    const auto mark = [&](sch_attr& own) { attr_mark_outside(own, component.symbol->rectangle(), sheet.appearance); };

    sheet.host.change_begin();
    if (sch_attr* own = component.attributes.walk([&](const sch_attr& listed) { return &listed != &attribute; })) {
        *own = source;
        mark(*own);
    } else {
        mark(component.attributes.list_append(source));
        for (const sch_attr& inherited : component.symbol->attributes())
            if (&inherited != &attribute && inherited.name() == source.name())
                mark(comp_own_attr(component, inherited));
    }
    sheet.host.change_end();
}

} // namespace quastell::schematic
