/*
 * Finds texts by the box that their lettering covers, worked out afresh from the appearance each
 * time.
 */
#include "schematic/model/text_item.h"

namespace quastell::schematic {

Box text_box(const TextItem& item, const Appearance& appearance) {
    const Lettering lettering = appearance.lettering(item.size, item.angle, item.anchor);
    return text_extent_framed(item.text(), item.position, lettering, appearance.cell).grown(text_clearance);
}

TextItem* text_list_walk_box(TextList& list, const Box& box, const Appearance& appearance,
                             FunctionRef<bool(TextItem&)> visit) {
    // An item outside the box answers true, which passes over it; only a false from the visitor
    // ends the walk.
    return list.walk([&](TextItem& item) { return !box.overlaps(text_box(item, appearance)) || visit(item); });
}

} // namespace quastell::schematic
