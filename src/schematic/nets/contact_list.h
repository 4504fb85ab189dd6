// Point lists: the points at which a trace is touched, each with what touches it.
#pragma once

#include "schematic/nets/contact_walks.h"

#include <optional>
#include <variant>

namespace quastell::schematic {

enum class PointKind { attribute = 2, trace = 8, pin = 64, pad = 512 };

struct pnt_list {
    Point point;
    /// For a pin, `end_to_end` at an end of the trace. A crossing with a junction dot counts as `end_on_middle`, and
    /// so does all else.
    Contact value = Contact::end_on_middle;
    PointKind kind = PointKind::trace;
    /// The handle of a trace or a pad is the entry's own. An attribute stays the sheet's.
    std::variant<std::monostate, trace, pad, ComponentPin, sch_attr*> object;
};

/// The point found last comes first.
using ContactList = RecordList<pnt_list>;

/// The pool for any number of lists, which it must outlive.
inline ContactList::RecordPool pnt_list_init() {
    return ContactList::RecordPool(64);
}

/// What goes into a list.
struct ContactQuery {
    bool traces = false;
    bool pins = false;
    bool attributes = false;
    /// Leaves out a point that lies within half the trace's width of one that is listed.
    bool merge = false;
    /// Lists every crossing as such, whether it has a junction dot or not.
    bool keep_crossings = false;
    /// False leaves the entries of traces without a handle.
    bool with_objects = !merge;
};

inline constexpr ContactQuery touching_traces{.traces = true};
inline constexpr ContactQuery touching_traces_merged{.traces = true, .merge = true, .with_objects = true};
inline constexpr ContactQuery touching_pins{.pins = true};
inline constexpr ContactQuery all_that_touches{.traces = true, .pins = true, .attributes = true};
inline constexpr ContactQuery distinct_contact_points{
    .traces = true, .pins = true, .merge = true, .keep_crossings = true};

ContactList pnt_list_collect(ContactList::RecordPool& pool, Sheet& sheet, const trace& subject,
                             const ContactQuery& query);

/// Puts the entry first, unless one that is listed lies within the merge radius.
void pnt_list_add(ContactList& list, pnt_list entry, std::optional<int> merge_radius = {});

} // namespace quastell::schematic
