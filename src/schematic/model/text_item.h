// Free texts on the sheet, which belong to nothing and mean nothing to the netlist.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/model/appearance.h"
#include "schematic/model/record_list.h"
#include "schematic/model/text_block.h"

#include <string_view>
#include <utility>

namespace quastell::schematic {

struct TextItem {
    Point position;
    /// The height of a character.
    int size = 0;
    int colour = 0;
    Angle angle;
    Anchor anchor = Anchor::bottom_left;
    TextBlock content;

    std::string_view text() const { return content.first(); }
    void text_set(std::string_view text) { content = TextBlock(text); }

    bool operator==(const TextItem&) const = default;
};

/// New items go to the head, so the list holds those of a file last to first.
using TextList = RecordList<TextItem>;

inline TextItem& text_add(TextList& list, TextItem item) {
    return list.list_push(std::move(item));
}

/// False when this very item is not in the list.
inline bool text_remove(TextList& list, const TextItem& item) {
    return list.list_unlink(item).has_value();
}

Box text_box(const TextItem& item, const Appearance& appearance);

/// Visits the items whose box meets `box` until `visit` answers false, and gives that item, or null.
TextItem* text_list_walk_box(TextList& list, const Box& box, const Appearance& appearance,
                             FunctionRef<bool(TextItem&)> visit);

} // namespace quastell::schematic
