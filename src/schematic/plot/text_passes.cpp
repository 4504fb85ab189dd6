/*
 * Plots the sheet's own attributes and its free texts for one colour. Both loops use `all_of`, so
 * an item of another colour answers true to keep the loop going, and a failed write stops it.
 * `ipf_attr` does not look at the attribute's colour: its caller chooses, and the text is drawn in
 * the colour of the pass.
 */
#include "schematic/model/attribute_geometry.h"
#include "schematic/plot/passes.h"

#include <algorithm>

namespace quastell::schematic {

bool ipf_attr(const ColourPass& pass, const AttributeView& attribute) {
    const Appearance& appearance = pass.sheet.appearance;
    Visibility shown = attribute.visibility;
    if (shown == Visibility::hidden && appearance.options.has(PlotOption::invisible_attributes)) {
        // Changed before the box is measured, so that the box fits the name and value that are
        // then written.
        shown = Visibility::name_and_value;
        if (!pass.writer.ipf_rect(attr_text_box(attribute, shown, appearance), pass.pen(false)))
            return false;
    }
    const std::string text = attr_display_text(attribute, shown);
    const Lettering lettering = appearance.lettering(attribute.size, attribute.angle(), attribute.anchor);
    return text.empty() || pass.writer.ipf_text(text, attr_text_origin(attribute), lettering, pass.colour);
}

bool plot_sheet_attributes(const ColourPass& pass) {
    return std::ranges::all_of(pass.sheet.attributes, [&](const sch_attr& attribute) {
        return attribute.colour != pass.colour || ipf_attr(pass, attribute);
    });
}

bool plot_texts(const ColourPass& pass) {
    return std::ranges::all_of(pass.sheet.texts, [&](const TextItem& item) {
        if (item.colour != pass.colour || item.text().empty())
            return true;
        const Lettering lettering = pass.sheet.appearance.lettering(item.size, item.angle, item.anchor);
        return pass.writer.ipf_text(item.text(), item.position, lettering, pass.colour);
    });
}

} // namespace quastell::schematic
