// What touches a trace: other traces, the pins of components, and labels.
// A walk goes on while its visitor answers true, and gives false when the visitor ended it. Walks may nest.
#pragma once

#include "schematic/model/sheet.h"
#include "schematic/wiring/trace_contact.h"

#include <optional>

namespace quastell::schematic {

/// How far from a wire or a bus a pin or a label may lie and still belong to it.
inline constexpr int contact_distance = 15;

/// The wire or bus that a pin or a label at this point belongs to.
std::optional<trace> connection_at(TraceStore& traces, Point point);

/// Half the width that the trace is drawn with, rounded up: the tolerance of the walks around it.
inline int half_width(const trace& subject, const Settings& settings) {
    return (settings.trace_width(subject.is_bus()) + 1) >> 1;
}

struct TraceContact {
    trace& other;
    Point point;
    Contact kind;
};

/// Visits every point at which a trace of the same class touches this one. An arc may touch at two.
bool trc_contacts_walk(Sheet& sheet, const trace& subject, FunctionRef<bool(const TraceContact&)> visit);

/// Whether the two traces are joined there: a crossing takes a junction dot, and any other contact joins by itself.
bool is_joint(Sheet& sheet, const TraceContact& contact);

/// Visits the pins whose connection end lies on the trace.
bool trc_pins_walk(const Sheet& sheet, const trace& subject, PinVisitor visit);

/// Visits the sheet's attributes whose reference point lies on the trace and within its extent.
bool trc_labels_walk(Sheet& sheet, const trace& subject, FunctionRef<bool(sch_attr&)> visit);

} // namespace quastell::schematic
