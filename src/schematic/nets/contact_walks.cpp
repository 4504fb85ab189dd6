/*
 * Finds what touches a trace in two steps: a search by area offers candidates, and a closer test
 * picks those that the visitor sees. For pins and labels that test is the distance to the trace,
 * with half its drawn width as the tolerance. A candidate that fails answers true, so that the
 * search goes on.
 */
#include "schematic/nets/contact_walks.h"

#include "schematic/model/attribute_geometry.h"
#include "schematic/wiring/trace_search.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

bool lies_on(Point point, const trace& subject, const Settings& settings) {
    const std::int64_t tolerance = half_width(subject, settings);
    // The limit itself still counts: a width of 5 gives a tolerance of 3, and a squared distance
    // of 9 lies on the trace.
    return trc_point_dist_sq(point, subject) <= tolerance * tolerance;
}

} // namespace

std::optional<trace> connection_at(TraceStore& traces, Point point) {
    std::optional<NearestTrace> nearest = trc_nearest(traces, point, contact_distance, TraceClass::connection);
    return nearest ? std::optional(std::move(nearest->found)) : std::nullopt;
}

bool trc_contacts_walk(Sheet& sheet, const trace& subject, FunctionRef<bool(const TraceContact&)> visit) {
    return trc_sweep_around(sheet.traces, subject, half_width(subject, sheet.settings), [&](trace& other) {
        const Contact kind = trc_contact(subject, other, sheet.settings);
        if (kind == Contact::none)
            return true;
        const Meeting points = trc_intersections(subject, other);
        // The first false from the visitor skips the remaining points and is passed on to end the
        // sweep. Without any meeting point the result is true.
        return std::all_of(points.begin(), points.end(), [&](Point point) { return visit({other, point, kind}); });
    });
}

bool is_joint(Sheet& sheet, const TraceContact& contact) {
    // A pad is looked for only at a crossing; other contacts are answered before the search.
    return contact.kind != Contact::crossing ||
           sheet.pads.pad_at(contact.point, half_width(contact.other, sheet.settings)).has_value();
}

bool trc_pins_walk(const Sheet& sheet, const trace& subject, PinVisitor visit) {
    // Grown by the tolerance of lies_on, or pins just beside the trace would be missed.
    const Box covered = subject.trc_extent().grown(half_width(subject, sheet.settings));
    return comp_pin_walk_box(sheet.components, covered, [&](const ComponentPin& pin) {
        return !lies_on(pin.connection, subject, sheet.settings) || visit(pin);
    });
}

bool trc_labels_walk(Sheet& sheet, const trace& subject, FunctionRef<bool(sch_attr&)> visit) {
    const AttributeFilter in_extent{.box = subject.trc_extent(), .mode = BoxMode::point};
    const sch_attr* stopped_at = attr_walk(sheet.attributes, in_extent, sheet.appearance, [&](sch_attr& label) {
        return !lies_on(label.reference, subject, sheet.settings) || visit(label);
    });
    return stopped_at == nullptr;
}

} // namespace quastell::schematic
