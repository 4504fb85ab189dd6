// The traces of a sheet. Each class has an index for each of the four regular directions, and two lists for the rest.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/support/core/function_ref.h"
#include "schematic/index/index2d.h"
#include "schematic/wiring/trace.h"
#include "schematic/wiring/trace_list.h"

#include <array>
#include <optional>

namespace quastell::schematic {

/// Answers true to go on. It may start other walks, and enter and remove traces, the one that it is given included.
using TraceVisitor = FunctionRef<bool(trace&)>;

struct TraceCounts {
    int indexed = 0;
    int all_angle = 0;
    int arcs = 0;
    int handles = 0;
};

class TraceStore {
public:
    TraceStore(CnodePool& nodes, Host& host);

    /// A detached trace. Two equal ends make a vertical trace of no length.
    trace trc_make(const trace_desc& description);
    trace trc_make_arc(const garc& arc, TraceClass trace_class, const TraceValues& values);

    /// A detached trace of any kind but `point`, whose geometry the caller has yet to set.
    trace trc_new(TraceKind kind, TraceClass trace_class, const TraceValues& values);

    /// Hands a detached trace to the store. False when a trace of its class and kind starts at the same point, or
    /// when its line or start does not fit in 16 bits.
    bool trc_enter(trace& handle);

    /// Takes out the stored trace with the handle's line and start, or with its geometry. When that is the handle's
    /// own trace the handle becomes detached; another is freed. False when there is none.
    bool trc_remove(trace& handle);

    void trc_clear(TraceClass trace_class);
    void trc_clear_all();

    /// Horizontal, vertical, rising and falling traces by ascending line, then all-angle traces and arcs in the order
    /// in which they were entered. With a box, only those that meet it. False when the walk was ended.
    bool trc_walk_all(TraceClass trace_class, TraceKinds kinds, WalkOrder order, const std::optional<Box>& box,
                      TraceVisitor visit);

    bool trc_walk(TraceClass trace_class, TraceKinds kinds, TraceVisitor visit) {
        return trc_walk_all(trace_class, kinds, serpentine, std::nullopt, visit);
    }
    bool trc_walk_plain(TraceClass trace_class, TraceKinds kinds, TraceVisitor visit) {
        return trc_walk_all(trace_class, kinds, {}, std::nullopt, visit);
    }
    bool trc_walk_break(TraceClass trace_class, TraceKinds kinds, TraceVisitor visit) {
        return trc_walk_all(trace_class, kinds, serpentine_until_break, std::nullopt, visit);
    }

    /// The traces of an indexed kind on these lines that reach into the stretch `along`: lines downwards, each line by
    /// ascending start. False when `visit` ended the search.
    bool visit_range(TraceClass trace_class, TraceKind kind, KeyRange lines, KeyRange along, TraceVisitor visit);

    /// The records in use, detached ones included.
    TraceCounts counts() const;

private:
    friend class trace;

    struct Direction {
        Index2d index;
        /// No trace in the index is longer, which tells a search how far back to begin.
        int longest = 0;
    };

    struct Shelf {
        std::array<Direction, 4> directions;
        TraceList all_angle;
        TraceList arcs;
    };

    Shelf make_shelf(CnodePool& nodes);
    Shelf& shelf_of(TraceClass trace_class) { return trace_class == TraceClass::connection ? connections_ : drawings_; }
    Direction& direction_of(TraceClass trace_class, TraceKind kind);
    TraceList& list_of(TraceClass trace_class, TraceKind kind);

    TraceRecord& new_record(TraceKind kind);
    bool enter_indexed(const trace& handle);
    void trc_enter_vector(TraceClass trace_class, all_angle_trace& record) {
        shelf_of(trace_class).all_angle.enter(record);
    }
    void trc_enter_arc(TraceClass trace_class, arc_trace& record) { shelf_of(trace_class).arcs.enter(record); }
    TraceRecord* take_out(const trace& handle);
    void trc_release_data(TraceClass trace_class, TraceKind kind, TraceRecord& record);
    bool walk_kind(TraceClass trace_class, TraceKind kind, WalkOrder order, TraceVisitor visit);

    Host& host_;
    Pool<trace_data> indexed_records_{170};
    Pool<all_angle_trace> all_angle_records_{64};
    Pool<arc_trace> arc_records_{85};
    int handles_ = 0;
    Shelf connections_;
    Shelf drawings_;
};

} // namespace quastell::schematic
