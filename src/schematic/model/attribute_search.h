// Searches over the attributes that components show: those of the symbol first, then the component's own.
// An own attribute hides the symbol's attribute of the same name and reference point.
// The boxes of the filters are on the sheet; the attributes are handed over as stored, in the symbol's frame.
#pragma once

#include "schematic/model/attribute_geometry.h"
#include "schematic/model/component.h"

#include <string_view>

namespace quastell::schematic {

inline constexpr std::string_view refdes_name = "REFDES";
inline constexpr std::string_view device_name = "DEVICE";
inline constexpr std::string_view pin_number_name = "#";

/// Whether the plot options show this attribute of a component. Here, this is what `visible_only` asks.
bool attr_shown(const sch_attr& attribute, plot_options options);

/// Whether the component has an own attribute that hides this one of its symbol.
bool comp_overrides(const sch_comp& component, const sch_attr& of_symbol);

using AttributeVisitor = FunctionRef<bool(const sch_attr&)>;

/// Visits until `visit` answers false, and gives that attribute, or null.
const sch_attr* comp_attr_search(const sch_comp& component, const AttributeFilter& filter, const Appearance& appearance,
                                 AttributeVisitor visit);

/// The forms that measure no text: by any test, by name, by a reference point in a box, and within one unit of a point.
const sch_attr* comp_attr_if(const sch_comp& component, AttributeVisitor wanted, AttributeVisitor visit);
const sch_attr* comp_attr_by_name(const sch_comp& component, std::string_view name, AttributeVisitor visit);
const sch_attr* comp_attr_find(const sch_comp& component, const Box& box, AttributeVisitor visit);
const sch_attr* comp_attr_at(const sch_comp& component, Point point, AttributeVisitor visit);

/// The search over every component. One with a box relies on each component's `attribute_box`.
const sch_attr* comps_attr_search(const ComponentList& list, const AttributeFilter& filter,
                                  const Appearance& appearance,
                                  FunctionRef<bool(const sch_comp&, const sch_attr&)> visit);

/// Brings `attribute_box` up to date.
void comp_attr_box(sch_comp& component, const Appearance& appearance);

} // namespace quastell::schematic
