#include "schematic/edit/attribute_editing.h"

namespace quastell::schematic {
namespace {

constexpr int click_margin = 6;

NearestAttribute judge(sch_attr& attribute, Point point, const Appearance& appearance) {
    const Box box = attr_box(attribute, appearance).grown(click_margin);
    const bool inside = box.contains(point);
    return {&attribute, inside ? dist_squared(point, attribute.position) : gsqpntbx(point, box), inside};
}

bool beats(const NearestAttribute& candidate, const NearestAttribute& best) {
    return candidate.inside == best.inside ? candidate.distance_sq < best.distance_sq : candidate.inside;
}

} // namespace

void attr_list_copy(AttributeList& target, const AttributeList& source) {
    for (const sch_attr& attribute : source)
        target.list_push(attribute);
}

std::optional<std::string_view> comma_item(std::string_view text, int n) {
    for (; n > 1; --n) {
        const std::size_t separator = text.find(',');
        if (separator == text.npos)
            return std::nullopt;
        text.remove_prefix(separator + 1);
    }
    return n == 1 ? std::optional(text.substr(0, text.find(','))) : std::nullopt;
}

const sch_attr* attr_walk_all(Sheet& sheet, const AttributeFilter& filter,
                              FunctionRef<bool(const FoundAttribute&)> visit) {
    const auto visit_own = [&](const sch_attr& attribute) { return visit({attribute, nullptr, attribute}); };
    if (const sch_attr* stopped_at = attr_walk(sheet.attributes, filter, sheet.appearance, visit_own))
        return stopped_at;
    return comps_attr_search(sheet.components, filter, sheet.appearance,
                             [&](const sch_comp& owner, const sch_attr& attribute) {
                                 return visit({attribute, &owner, attr_to_sheet(owner, attribute)});
                             });
}

NearestAttribute attr_nearest(const Sheet& sheet, AttributeList& list, Point point, NearestAttribute best) {
    const Box within_reach = Box{point, point}.grown(sheet.settings.snap_distance);
    attr_walk(list, {.box = within_reach}, sheet.appearance, [&](sch_attr& attribute) {
        if (const NearestAttribute candidate = judge(attribute, point, sheet.appearance); beats(candidate, best))
            best = candidate;
        return best.distance_sq != 0;
    });
    return best;
}

} // namespace quastell::schematic
