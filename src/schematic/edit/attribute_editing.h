// What an editor asks of the attributes of a sheet.
#pragma once

#include "foundation/geom/nearest.h"
#include "schematic/model/attribute_search.h"
#include "schematic/model/sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

/// Makes an attribute at the head of the list.
inline sch_attr& attr_new_push(AttributeList& list, const AttributeLayout& layout, std::string_view name,
                               std::string_view value) {
    return list.list_push({layout, name, value});
}

/// False when this very attribute is not in the list.
inline bool attr_delete(AttributeList& list, const sch_attr& attribute) {
    return list.list_unlink(attribute).has_value();
}

struct AttributeText {
    std::string name;
    std::string value;
};

/// Copies, which stay good when the attribute is changed or deleted.
inline AttributeText attr_get_text(const sch_attr& attribute) {
    return {std::string(attribute.name()), std::string(attribute.value())};
}

/// Puts a copy of every attribute at the head of `target`, which reverses their order.
void attr_list_copy(AttributeList& target, const AttributeList& source);

/// Item `n`, counted from 1, of a text whose items are separated by commas.
std::optional<std::string_view> comma_item(std::string_view text, int n);

enum class AttributeOwner { sheet = 2, component = 4 };

struct FoundAttribute {
    const sch_attr& stored;
    /// Null for an attribute of the sheet itself.
    const sch_comp* component;
    AttributeView on_sheet;

    AttributeOwner attr_found_kind() const { return component ? AttributeOwner::component : AttributeOwner::sheet; }
};

/// The attributes of the sheet, then those of every component, until `visit` answers false. Gives that one, or null.
const sch_attr* attr_walk_all(Sheet& sheet, const AttributeFilter& filter,
                              FunctionRef<bool(const FoundAttribute&)> visit);

struct NearestAttribute {
    sch_attr* found = nullptr;
    /// To its position when the point is on its text, else to its box.
    std::int64_t distance_sq = nothing_near;
    bool inside = false;
};

/// The attribute of the list that a click at the point means, if that is a better one than `best`. A text under the
/// point beats every other; no attribute beyond the snap distance counts.
NearestAttribute attr_nearest(const Sheet& sheet, AttributeList& list, Point point, NearestAttribute best = {});

} // namespace quastell::schematic
