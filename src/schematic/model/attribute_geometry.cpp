/*
 * Measures where an attribute's text lies and uses that to mark, test and visit attributes. An
 * origin set in from the position leads to a text box, and the plotted box and the search box both
 * build on it. They differ for hidden attributes, so each caller has to pick the one that suits
 * it. Points, rectangles and filter boxes must be in the same frame as the attribute.
 */
#include "schematic/model/attribute_geometry.h"

namespace quastell::schematic {
namespace {

int inward(Along place) {
    constexpr int inset = 6;
    return place == Along::start ? inset : place == Along::end ? -inset : 0;
}

Visibility all_if_hidden(Visibility visibility) {
    return visibility == Visibility::hidden ? Visibility::name_and_value : visibility;
}

} // namespace

Point attr_text_origin(const AttributeLayout& attribute) {
    // The inset is taken along the text's own axes and turned with it. An unturned bottom left
    // text at (100, 50) starts at (106, 56), and its box, grown by 3, at (103, 53).
    const Point offset{inward(horizontal_place(attribute.anchor)), inward(vertical_place(attribute.anchor))};
    return attribute.position + rotate_point(offset, attribute.angle());
}

Box attr_text_box(const AttributeView& attribute, Visibility visibility, const Appearance& appearance) {
    const Lettering lettering = appearance.lettering(attribute.size, attribute.angle(), attribute.anchor);
    const Box text = text_extent_tight(attr_display_text(attribute, visibility), attr_text_origin(attribute), lettering,
                                       appearance.cell);
    return text.grown(text_clearance);
}

Box attr_box(const AttributeView& attribute, const Appearance& appearance) {
    // A hidden attribute stays hidden here only while the plot option for invisible ones is off; a
    // measuring function receives the visibility already decided.
    const Visibility shown =
        attr_visible(attribute, appearance) ? all_if_hidden(attribute.visibility) : Visibility::hidden;
    return appearance.attr_box_fn ? appearance.attr_box_fn(attribute, shown)
                                  : attr_text_box(attribute, shown, appearance);
}

Box attr_search_box(const AttributeView& attribute, const Appearance& appearance) {
    // Goes past both the plot options and `attr_box_fn`, so neither changes where a search finds a
    // text.
    return attr_text_box(attribute, all_if_hidden(attribute.visibility), appearance);
}

bool attr_visible(const AttributeLayout& attribute, const Appearance& appearance) {
    return attribute.visibility != Visibility::hidden || appearance.options.has(PlotOption::invisible_attributes);
}

void attr_mark_outside(sch_attr& attribute, const Box& rectangle, const Appearance& appearance) {
    // The mark depends on the plot options and the measuring function as they are now; it does not
    // follow later changes.
    attribute.outside = !rectangle.contains(attr_box(attribute, appearance));
}

void attr_mark_outside(AttributeList& list, const Box& rectangle, const Appearance& appearance) {
    for (sch_attr& attribute : list)
        attr_mark_outside(attribute, rectangle, appearance);
}

bool attr_passes(const AttributeView& attribute, const AttributeFilter& filter, const Appearance& appearance) {
    if (filter.outside_only && !attribute.outside)
        return false;
    if (filter.visible_only && !attr_visible(attribute, appearance))
        return false;
    if (filter.name && attribute.name != *filter.name)
        return false;
    if (!filter.box)
        return true;
    // The text is measured last, and only in overlap mode, because that is the costly test.
    return filter.mode == BoxMode::point ? filter.box->contains(attribute.reference)
                                         : filter.box->overlaps(attr_search_box(attribute, appearance));
}

sch_attr* attr_walk(AttributeList& list, const AttributeFilter& filter, const Appearance& appearance,
                    FunctionRef<bool(sch_attr&)> visit) {
    // An attribute that fails the filter answers true, which keeps the walk going without a visit.
    return list.walk(
        [&](sch_attr& attribute) { return !attr_passes(attribute, filter, appearance) || visit(attribute); });
}

} // namespace quastell::schematic
