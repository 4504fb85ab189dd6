/*
 * Writes one text block for each component: a header with its running number, reference and
 * centre, then its pins with the attributes found at each connection point, and last the
 * attributes found at the centre. Blocks are numbered from 0 in list order. Each record brings its
 * own line break in front, so the last line is left open for whatever is written next.
 */
#include "vdx/symbol_list.h"

#include "schematic/model/attribute_search.h"

namespace quastell::vdx {
namespace {

using namespace schematic;

std::string_view reference_of(const sch_comp& component) {
    const sch_attr* reference = comp_attr_by_name(component, refdes_name, [](const sch_attr&) { return false; });
    return reference ? reference->value() : "";
}

void write_pin(OutputFile& file, const ComponentPin& pin) {
    file.print("\r\nP %d", pin.index);
    comp_attr_at(*pin.component, pin.connection, [&](const sch_attr& attribute) {
        file.print("\r\nA %s=%s", attribute.name(), attribute.value());
        return true;
    });
}

void write_centre_attributes(OutputFile& file, const sch_comp& component) {
    comp_attr_at(component, comp_centre(component), [&](const sch_attr& attribute) {
        // The reference already stands in the header of the block, so it is not repeated among the
        // attributes.
        if (attribute.name() != refdes_name)
            file.print("\r\nS %s=%s", attribute.name(), attribute.value());
        return true;
    });
}

void write_symbol_desc(OutputFile& file, const sch_comp& component, int symbol_index, Point origin) {
    const Point centre = comp_centre(component) - origin;
    file.print("\r\n\r\n*M1 %d\r\n%s\r\n%d %d", symbol_index, reference_of(component), centre.x, centre.y);
    comp_pin_walk(component, [&](const ComponentPin& pin) {
        write_pin(file, pin);
        return true;
    });
    write_centre_attributes(file, component);
}

} // namespace

void write_symbol_list(OutputFile& file, const ComponentList& components, Point origin) {
    int symbol_index = 0;
    for (const sch_comp& component : components)
        write_symbol_desc(file, component, symbol_index++, origin);
}

} // namespace quastell::vdx
