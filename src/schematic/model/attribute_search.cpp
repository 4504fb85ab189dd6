/*
 * Searches the attributes that a component shows, its symbol's and its own, by name, place or
 * visibility. The searches of one component all end in `comp_attr_if`, which applies the rule that
 * own attributes hide inherited ones; they differ only in the test they hand it. The search over a
 * list first uses each component's stored `attribute_box` to skip components or narrow the filter.
 * That box must therefore be renewed with `comp_attr_box` after a change of placement, symbol,
 * attributes or lettering.
 */
#include "schematic/model/attribute_search.h"

namespace quastell::schematic {
namespace {

PlotOption option_that_shows(const sch_attr& attribute) {
    // Being hidden counts before the name: a hidden pin number follows the option for invisible
    // attributes, not the one for pin numbers.
    if (attribute.visibility == Visibility::hidden)
        return PlotOption::invisible_attributes;
    if (attribute.name() == pin_number_name)
        return PlotOption::pin_numbers;
    if (attribute.name() == refdes_name)
        return PlotOption::refdes;
    return attribute.name() == device_name ? PlotOption::device : PlotOption::component_attributes;
}

/// What is left to search of one component, judged by its two boxes; nothing when no attribute can pass.
std::optional<AttributeFilter> narrowed_for(const sch_comp& component, AttributeFilter filter) {
    if (!filter.box)
        return filter;
    // A component whose box is still `no_attribute_box` drops out here, as its minimum lies above
    // its maximum.
    if (!filter.box->overlaps(component.attribute_box))
        return std::nullopt;
    if (!filter.box->overlaps(comp_box(component))) {
        if (filter.mode == BoxMode::point)
            return std::nullopt;
        // The box misses the symbol's rectangle, so only texts marked `outside` are still tried.
        // The filter is a copy, so the next component starts from the caller's own.
        filter.outside_only = true;
    }
    return filter;
}

} // namespace

bool attr_shown(const sch_attr& attribute, plot_options options) {
    return options.has(option_that_shows(attribute));
}

bool comp_overrides(const sch_comp& component, const sch_attr& of_symbol) {
    // Both name and reference must agree. Every pin number is named "#", so an own one replaces
    // only the number at the same pin end. Both points are in the symbol's frame and compare
    // directly.
    return component.attributes.walk(
        [&](const sch_attr& own) { return own.reference != of_symbol.reference || own.name() != of_symbol.name(); });
}

const sch_attr* comp_attr_if(const sch_comp& component, AttributeVisitor wanted, AttributeVisitor visit) {
    // An own attribute hides the inherited one even if it fails `wanted` itself. The list of own
    // attributes is searched only for those that are wanted.
    const sch_attr* const inherited = component.symbol->attributes().walk([&](const sch_attr& attribute) {
        return !wanted(attribute) || comp_overrides(component, attribute) || visit(attribute);
    });
    if (inherited)
        return inherited;
    return component.attributes.walk([&](const sch_attr& attribute) { return !wanted(attribute) || visit(attribute); });
}

const sch_attr* comp_attr_search(const sch_comp& component, const AttributeFilter& filter, const Appearance& appearance,
                                 AttributeVisitor visit) {
    const auto wanted = [&](const sch_attr& attribute) {
        if (filter.visible_only && !attr_shown(attribute, appearance.options))
            return false;
        // Only a box needs sheet coordinates; the other tests read fields that the conversion
        // leaves alone.
        return attr_passes(filter.box ? attr_to_sheet(component, attribute) : attribute, filter, appearance);
    };
    return comp_attr_if(component, wanted, visit);
}

const sch_attr* comp_attr_by_name(const sch_comp& component, std::string_view name, AttributeVisitor visit) {
    return comp_attr_if(component, [&](const sch_attr& attribute) { return attribute.name() == name; }, visit);
}

const sch_attr* comp_attr_find(const sch_comp& component, const Box& box, AttributeVisitor visit) {
    // The box is converted once instead of every attribute. A turn or mirroring can swap its
    // corners, so the box is spanned anew from both.
    const Box in_symbol = Box::spanning(comp_to_symbol(component, box.min), comp_to_symbol(component, box.max));
    return comp_attr_if(
        component, [&](const sch_attr& attribute) { return in_symbol.contains(attribute.reference); }, visit);
}

const sch_attr* comp_attr_at(const sch_comp& component, Point point, AttributeVisitor visit) {
    return comp_attr_find(component, Box{point, point}.grown(1), visit);
}

const sch_attr* comps_attr_search(const ComponentList& list, const AttributeFilter& filter,
                                  const Appearance& appearance,
                                  FunctionRef<bool(const sch_comp&, const sch_attr&)> visit) {
    for (const sch_comp& component : list) {
        const std::optional<AttributeFilter> narrowed = narrowed_for(component, filter);
        if (!narrowed)
            continue;
        const auto visit_here = [&](const sch_attr& attribute) { return visit(component, attribute); };
        if (const sch_attr* stopped_at = comp_attr_search(component, *narrowed, appearance, visit_here))
            return stopped_at;
    }
    return nullptr;
}

void comp_attr_box(sch_comp& component, const Appearance& appearance) {
    std::optional<Box> around;
    comp_attr_search(component, {}, appearance, [&](const sch_attr& attribute) {
        // Measured as searches measure it, with hidden texts included, so that `narrowed_for` does
        // not pass over them.
        const Box box = attr_search_box(attr_to_sheet(component, attribute), appearance);
        around = around.value_or(box).including(box);
        return true;
    });
    component.attribute_box = around.value_or(no_attribute_box);
}

} // namespace quastell::schematic
