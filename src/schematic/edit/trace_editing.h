// What an editor does with traces and junction dots: storing, moving, picking and cutting them.
#pragma once

#include "foundation/geom/intersection.h"
#include "foundation/geom/pools.h"
#include "schematic/wiring/pad_store.h"
#include "schematic/wiring/trace_contact.h"
#include "schematic/wiring/trace_search.h"

#include <cstdint>
#include <optional>

namespace quastell::schematic {

/// These make a trace and enter it. Nothing is stored for a point, nor where a like trace starts already.
std::optional<trace> trc_store(TraceStore& store, const trace_desc& description);
std::optional<trace> trc_store_line(TraceStore& store, TraceKind kind, const Span& span, TraceClass trace_class,
                                    const TraceValues& values);

/// These never fail. The first keeps the segment with the all-angle traces whatever its direction.
trace trc_store_vector(TraceStore& store, const trace_desc& description);
trace trc_store_arc(TraceStore& store, const garc& arc, TraceClass trace_class, const TraceValues& values);

/// Enters a trace of an indexed kind at a new place. Where another one starts it tries one unit earlier, five times
/// in all; after that the answer is false and the handle detached.
bool trc_move(TraceStore& store, trace& handle, Span span);

/// Enter an all-angle trace with new ends, and an arc about a new centre.
void trc_set_vector(TraceStore& store, trace& handle, const gline& ends);
void trc_move_arc(TraceStore& store, trace& handle, Point centre);

/// Ends the trace together with its handle, be it stored or detached.
void trc_release(TraceStore& store, trace handle);

/// Figures of their own, which outlive the trace: the line through its ends, and the arc of an arc trace.
PooledLine trc_line(const trace& subject);
PooledArc trc_arc_copy(const trace& subject);

inline Point trc_point_on(const trace& subject, Point point) {
    return trc_nearest_point(point, subject);
}

/// The walk over the traces that come within 15 units of a box, as far as a wide line may reach into a window.
bool trc_walk_box(TraceStore& store, TraceClass trace_class, TraceKinds kinds, WalkOrder order, const Box& box,
                  TraceVisitor visit);

inline bool trc_walk_in(TraceStore& store, TraceClass trace_class, TraceKinds kinds, const Box& box,
                        TraceVisitor visit) {
    return trc_walk_box(store, trace_class, kinds, serpentine, box, visit);
}

inline bool trc_walk_in_plain(TraceStore& store, TraceClass trace_class, TraceKinds kinds, const Box& box,
                              TraceVisitor visit) {
    return trc_walk_box(store, trace_class, kinds, {}, box, visit);
}

inline bool trc_walk_in_break(TraceStore& store, TraceClass trace_class, TraceKinds kinds, const Box& box,
                              TraceVisitor visit) {
    return trc_walk_box(store, trace_class, kinds, serpentine_until_break, box, visit);
}

/// The other coordinate of a point on the endless line of that kind through `origin`; 0 for a kind without a
/// direction. A line that never gets there is reported, and gives the coordinate of `origin`.
int trc_get_x(Point origin, TraceKind kind, int y);
int trc_get_y(Point origin, TraceKind kind, int x);

/// The nearest wire or bus within the snap distance that is no further away than what the caller has found so far.
std::optional<NearestTrace> trc_snap(TraceStore& store, const Settings& settings, Point point,
                                     std::int64_t best_so_far_sq);

struct BestMatch {
    trace found;
    /// From the nearer of the two points, in hundredths of a unit.
    std::int64_t distance_100 = 0;
};

/// The trace that passes both ends of the segment most closely, each within the tolerance. An arc counts as its chord.
std::optional<BestMatch> trc_best_match(TraceStore& store, const gline& segment, int tolerance, TraceClass trace_class,
                                        TraceKinds kinds);

inline std::optional<BestMatch> trc_best_vector(TraceStore& store, const gline& segment, int tolerance,
                                                TraceClass trace_class) {
    return trc_best_match(store, segment, tolerance, trace_class, TraceKind::all_angle);
}

/// Where two traces cross or touch exactly; nowhere for the same trace.
Meeting trc_intersect(const trace& a, const trace& b);

inline bool trc_crosses(const trace& a, const trace& b) {
    return !trc_intersect(a, b).empty();
}

/// Where a straight trace crosses the outline of a box. An arc is reported, and gives no point.
Meeting trc_box_intersect(const trace& subject, const Box& box);

inline bool trc_meets_box_edge(const trace& subject, const Box& box) {
    return !trc_box_intersect(subject, box).empty();
}

/// Makes a pad and enters it; nothing when the point is taken.
std::optional<pad> pad_store(PadStore& store, Point position, const pad_data& data);

/// Ends the pad together with its handle, be it stored or detached.
void pad_release(PadStore& store, pad handle);

/// Enters a detached pad at a point; false when that is taken.
bool pad_place(PadStore& store, pad& handle, Point position);

/// False, and the pad stays where it was, when it is not stored or the point is taken.
bool pad_move(PadStore& store, pad& handle, Point position);

} // namespace quastell::schematic
