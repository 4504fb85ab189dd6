/*
 * Owns the trace records of a sheet and files them by class and kind: the four regular directions
 * in indexes keyed by line and start, all-angle traces and arcs in lists. A trace is made
 * detached, given its geometry and then entered; until then its record is in use but no walk meets
 * it. Walks and range searches build a passing handle for each record, hand it to the visitor and
 * stop at the first false. Removal looks up by key, by geometry or by the record itself, and
 * either leaves the record with the handle or frees it.
 */
#include "schematic/wiring/trace_store.h"

#include "schematic/model/host.h"
#include "schematic/wiring/trace_contact.h"

#include <algorithm>
#include <bit>

namespace quastell::schematic {
namespace {

constexpr TraceKind walking_order[] = {TraceKind::horizontal, TraceKind::vertical,  TraceKind::rising,
                                       TraceKind::falling,    TraceKind::all_angle, TraceKind::arc};

bool has_geometry_of(const trace& handle, const ListedTrace& record) {
    return handle.is_arc() ? static_cast<const arc_trace&>(record).arc == handle.arc()
                           : static_cast<const all_angle_trace&>(record).ends == handle.trc_ends();
}

} // namespace

// The pools and `host_` are declared ahead of the shelves, so they exist when make_shelf() runs
// and outlast the lists that call back into them. Keep that order.
TraceStore::TraceStore(CnodePool& nodes, Host& host)
    : host_(host), connections_(make_shelf(nodes)), drawings_(make_shelf(nodes)) {}

TraceStore::Shelf TraceStore::make_shelf(CnodePool& nodes) {
    const auto direction = [&] { return Direction{.index = Index2d(nodes, host_)}; };
    // The lists keep these callbacks, which hold `this`, so the store must stay at one address
    // while its lists live.
    const auto free_all_angle = [this](ListedTrace& record) {
        all_angle_records_.destroy(&static_cast<all_angle_trace&>(record));
    };
    const auto free_arc = [this](ListedTrace& record) { arc_records_.destroy(&static_cast<arc_trace&>(record)); };
    return {.directions = {direction(), direction(), direction(), direction()},
            .all_angle = TraceList(host_, free_all_angle),
            .arcs = TraceList(host_, free_arc)};
}

TraceStore::Direction& TraceStore::direction_of(TraceClass trace_class, TraceKind kind) {
    // The position of the kind's lowest set bit is its slot, so a kind of value 4 takes slot 2.
    // There are four slots, so only indexed kinds may be passed.
    return shelf_of(trace_class).directions[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(kind)))];
}

TraceList& TraceStore::list_of(TraceClass trace_class, TraceKind kind) {
    return kind == TraceKind::arc ? shelf_of(trace_class).arcs : shelf_of(trace_class).all_angle;
}

TraceRecord& TraceStore::new_record(TraceKind kind) {
    if (indexed_kinds.has(kind))
        return *indexed_records_.create();
    if (kind == TraceKind::arc)
        return *arc_records_.create();
    return *all_angle_records_.create();
}

trace TraceStore::trc_new(TraceKind kind, TraceClass trace_class, const TraceValues& values) {
    trace handle(*this, trace_class, kind, new_record(kind));
    handle.record().values = values;
    handle.detached_ = true;
    return handle;
}

trace TraceStore::trc_make(const trace_desc& description) {
    const TraceKind classified = trc_classify(description.ends);
    const TraceKind kind = classified == TraceKind::point ? TraceKind::vertical : classified;
    trace handle = trc_new(kind, description.trace_class, description.values);
    if (handle.is_indexed_kind())
        handle.set_span(span_of(kind, description.ends));
    else
        handle.set_ends(description.ends);
    return handle;
}

trace TraceStore::trc_make_arc(const garc& arc, TraceClass trace_class, const TraceValues& values) {
    trace handle = trc_new(TraceKind::arc, trace_class, values);
    garc_copy(static_cast<arc_trace&>(handle.record()).arc, arc);
    return handle;
}

bool TraceStore::trc_enter(trace& handle) {
    TraceRecord& record = handle.record();
    // Entering a stored trace again changes nothing. It counts as success for a list, but as
    // failure for an index, where the trace's own start is already taken.
    if (!handle.detached())
        return !handle.is_indexed_kind();
    if (handle.is_arc())
        trc_enter_arc(handle.trace_class(), static_cast<arc_trace&>(record));
    else if (handle.kind() == TraceKind::all_angle)
        trc_enter_vector(handle.trace_class(), static_cast<all_angle_trace&>(record));
    else if (!enter_indexed(handle))
        return false;
    // Reached only on success: a trace that the index refused stays detached.
    handle.detached_ = false;
    return true;
}

bool TraceStore::enter_indexed(const trace& handle) {
    Direction& direction = direction_of(handle.trace_class(), handle.kind());
    const Span span = handle.span();
    // Raised even if the index then refuses the trace. A value that is too large only makes
    // searches begin further back, while one that is too small would make them miss traces.
    direction.longest = std::max(direction.longest, span.end - span.start);
    // The index holds untyped pointers that are cast back to `trace_data*`, so the pointer must go
    // in as exactly that type.
    return direction.index.enter2d({span.line, span.start}, &static_cast<trace_data&>(handle.record()));
}

bool TraceStore::trc_remove(trace& handle) {
    TraceRecord* const removed = take_out(handle);
    if (removed == handle.identity())
        handle.detached_ = true;
    else if (removed)
        trc_release_data(handle.trace_class(), handle.kind(), *removed);
    return removed != nullptr;
}

TraceRecord* TraceStore::take_out(const trace& handle) {
    if (handle.is_indexed_kind()) {
        const Span span = handle.span();
        Index2d& index = direction_of(handle.trace_class(), handle.kind()).index;
        return static_cast<trace_data*>(index.remove2d({span.line, span.start}));
    }
    // A list may hold twins. The handle of a stored trace means that very one.
    return list_of(handle.trace_class(), handle.kind()).remove([&](const ListedTrace& record) {
        return handle.detached() ? has_geometry_of(handle, record) : &record == handle.identity();
    });
}

// An indexed record goes back to its pool at once. A listed one goes through its list, which holds
// it back while a sweep may still stand on it.
void TraceStore::trc_release_data(TraceClass trace_class, TraceKind kind, TraceRecord& record) {
    if (indexed_kinds.has(kind))
        indexed_records_.destroy(&static_cast<trace_data&>(record));
    else
        list_of(trace_class, kind).release(static_cast<ListedTrace&>(record));
}

void TraceStore::trc_clear(TraceClass trace_class) {
    Shelf& shelf = shelf_of(trace_class);
    for (Direction& direction : shelf.directions) {
        direction.index.free2d([&](void* record) { indexed_records_.destroy(static_cast<trace_data*>(record)); });
        // Removing single traces never lowers this value; it can start again from zero only
        // because the index is now empty.
        direction.longest = 0;
    }
    // If a walk over the list is running, this only marks the records, and they are freed when the
    // last walk ends.
    shelf.all_angle.clear();
    shelf.arcs.clear();
}

void TraceStore::trc_clear_all() {
    for (const TraceClass trace_class : trace_classes)
        trc_clear(trace_class);
}

bool TraceStore::trc_walk_all(TraceClass trace_class, TraceKinds kinds, WalkOrder order, const std::optional<Box>& box,
                              TraceVisitor visit) {
    const auto visit_in_box = [&](trace& handle) { return (box && !trc_in_box(handle, *box)) || visit(handle); };
    return std::ranges::all_of(walking_order, [&](TraceKind kind) {
        return !kinds.has(kind) || walk_kind(trace_class, kind, order, visit_in_box);
    });
}

bool TraceStore::walk_kind(TraceClass trace_class, TraceKind kind, WalkOrder order, TraceVisitor visit) {
    if (indexed_kinds.has(kind)) {
        return direction_of(trace_class, kind).index.walk2d(order, [&](IndexKey key, void* record) {
            trace handle(*this, trace_class, kind, *static_cast<trace_data*>(record), key.column, key.row);
            return visit(handle);
        });
    }
    // For a list the host is asked once, before the walk, and not between its records.
    if (order.check_break && host_.check_break())
        return false;
    return list_of(trace_class, kind).walk([&](ListedTrace& record) {
        trace handle(*this, trace_class, kind, record);
        return visit(handle);
    });
}

bool TraceStore::visit_range(TraceClass trace_class, TraceKind kind, KeyRange lines, KeyRange along,
                             TraceVisitor visit) {
    Direction& direction = direction_of(trace_class, kind);
    // The index knows only where a trace starts, so the search begins early enough for the longest
    // one to reach in. With `along` from 100 to 120 and a longest trace of 40, starts from 60 are
    // read: a trace from 60 to 95 is passed over below, one from 70 to 105 is visited.
    const KeyRange starts{along.low - direction.longest, along.high};
    return direction.index.range2d(lines, starts, [&](IndexKey key, void* item) {
        trace_data& record = *static_cast<trace_data*>(item);
        if (record.end < along.low)
            return RangeStep::go_on;
        trace handle(*this, trace_class, kind, record, key.column, key.row);
        return visit(handle) ? RangeStep::go_on : RangeStep::stop;
    });
}

TraceCounts TraceStore::counts() const {
    return {indexed_records_.in_use(), all_angle_records_.in_use(), arc_records_.in_use(), handles_};
}

} // namespace quastell::schematic
