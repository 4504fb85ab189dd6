/*
 * Gathers what the contact walks find around one trace into a single list. Traces are entered
 * first, then pins, then labels, so when points are merged, one found earlier keeps out a later
 * one close to it, whatever their kinds. The records come from the caller's pool.
 */
#include "schematic/nets/contact_list.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

bool has_point_near(const ContactList& list, Point point, std::int64_t radius) {
    // Squared distances are compared, in 64 bits so that the square of the radius cannot overflow.
    // With a radius of 0 an equal point still counts as near.
    return std::any_of(list.begin(), list.end(),
                       [&](const pnt_list& entry) { return dist_squared(entry.point, point) <= radius * radius; });
}

pnt_list trace_entry(const TraceContact& contact, const ContactQuery& query) {
    pnt_list entry{contact.point, contact.kind, PointKind::trace};
    // Without keep_crossings a crossing gets this far only if is_joint found its dot, so it is
    // entered as an ordinary contact.
    if (contact.kind == Contact::crossing && !query.keep_crossings)
        entry.value = Contact::end_on_middle;
    if (query.with_objects)
        entry.object = contact.other.trc_copy();
    return entry;
}

pnt_list pin_entry(const ComponentPin& pin, const trace& subject) {
    const Contact value = trc_is_end(subject, pin.connection) ? Contact::end_to_end : Contact::end_on_middle;
    return {pin.connection, value, PointKind::pin, pin};
}

pnt_list label_entry(sch_attr& label) {
    return {label.reference, Contact::end_on_middle, PointKind::attribute, &label};
}

} // namespace

void pnt_list_add(ContactList& list, pnt_list entry, std::optional<int> merge_radius) {
    if (!merge_radius || !has_point_near(list, entry.point, *merge_radius))
        list.list_push(std::move(entry));
}

ContactList pnt_list_collect(ContactList::RecordPool& pool, Sheet& sheet, const trace& subject,
                             const ContactQuery& query) {
    ContactList list(pool);
    const auto add = [&](pnt_list entry) {
        const int radius = half_width(subject, sheet.settings);
        // No radius at all switches merging off; a radius of 0 would still drop a point equal to a
        // listed one.
        pnt_list_add(list, std::move(entry), query.merge ? std::optional(radius) : std::nullopt);
        return true;
    };

    if (query.traces)
        trc_contacts_walk(sheet, subject, [&](const TraceContact& contact) {
            if (query.keep_crossings || is_joint(sheet, contact))
                add(trace_entry(contact, query));
            return true;
        });
    if (query.pins)
        trc_pins_walk(sheet, subject, [&](const ComponentPin& pin) { return add(pin_entry(pin, subject)); });
    if (query.attributes)
        trc_labels_walk(sheet, subject, [&](sch_attr& label) { return add(label_entry(label)); });
    return list;
}

} // namespace quastell::schematic
