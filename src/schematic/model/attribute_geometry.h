// Where the text of an attribute lies, and the walk over a list that chooses attributes by it.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "schematic/model/appearance.h"
#include "schematic/model/attribute.h"

#include <optional>
#include <string_view>

namespace quastell::schematic {

/// The attribute's position moved a little into its box, which keeps the text clear of the line that it labels.
Point attr_text_origin(const AttributeLayout& attribute);

/// The box of the text that this visibility shows.
Box attr_text_box(const AttributeView& attribute, Visibility visibility, const Appearance& appearance);

/// The box of what is plotted: for a hidden attribute its name and value if hidden attributes are, else no text.
/// `Appearance::attr_box_fn` measures it, when there is one.
Box attr_box(const AttributeView& attribute, const Appearance& appearance);

/// The box in which searches find the attribute: a hidden one counts with its name and value.
Box attr_search_box(const AttributeView& attribute, const Appearance& appearance);

/// Whether the attribute is plotted at all.
bool attr_visible(const AttributeLayout& attribute, const Appearance& appearance);

/// Sets `outside` on the attributes whose box does not lie wholly in the rectangle, and clears it on the others.
void attr_mark_outside(sch_attr& attribute, const Box& rectangle, const Appearance& appearance);
void attr_mark_outside(AttributeList& list, const Box& rectangle, const Appearance& appearance);

enum class BoxMode {
    overlap, ///< the text meets the box
    point,   ///< the reference point lies in the box
};

/// Which attributes a search takes; by default all. Write it in place: `{.box = extent, .mode = BoxMode::point}`.
struct AttributeFilter {
    std::optional<Box> box;
    BoxMode mode = BoxMode::overlap;
    std::optional<std::string_view> name;
    bool visible_only = false;
    bool outside_only = false;
};

bool attr_passes(const AttributeView& attribute, const AttributeFilter& filter, const Appearance& appearance);

/// Visits the attributes that pass the filter until `visit` answers false, and gives that attribute, or null.
/// `visit` may unlink the attribute that it is given.
sch_attr* attr_walk(AttributeList& list, const AttributeFilter& filter, const Appearance& appearance,
                    FunctionRef<bool(sch_attr&)> visit);

} // namespace quastell::schematic
