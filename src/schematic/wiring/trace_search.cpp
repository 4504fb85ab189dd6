/*
 * Searches the store for traces near a point, along a segment or in a box, one kind of trace after
 * another. The area to search is held as an upright and a diagonal box, which give the key ranges
 * for the indexed kinds; all-angle traces and arcs are walked in full. A coarse test drops
 * candidates before the visitor sees them. The nearest-trace searches sweep around a single point
 * and tighten their limit with each hit, so the order of kinds settles ties.
 */
#include "schematic/wiring/trace_search.h"

#include "foundation/geom/trigonometry.h"
#include "schematic/wiring/sweep_area.h"
#include "schematic/wiring/trace_contact.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

using enum TraceKind;

/// The order in which a sweep meets the traces decides ties, and so shows in netlists.
using KindOrder = std::array<TraceKind, 6>;
constexpr KindOrder upright_order = {horizontal, vertical, rising, falling, all_angle, arc};
constexpr KindOrder diagonal_order = {rising, falling, horizontal, vertical, all_angle, arc};
constexpr KindOrder slanted_order = {horizontal, vertical, falling, rising, all_angle, arc};

// A search around a point passes a segment with two equal ends, which is neither diagonal nor
// all-angle and so gets the upright order.
const KindOrder& order_along(const gline& segment) {
    const TraceKind kind = trc_classify(segment);
    return kind == all_angle ? slanted_order : kind == rising || kind == falling ? diagonal_order : upright_order;
}

bool may_meet(const SweepArea& area, const trace& candidate) {
    if (candidate.is_arc())
        return area.upright.overlaps(candidate.arc().box());
    if (candidate.is_indexed_kind())
        return area.may_meet(candidate.trc_ends());
    // Distances are measured to a rounded point of the trace, which may lie up to a unit beside it.
    return glninbox(candidate.trc_ends(), area.upright.grown(1));
}

bool sweep_kind(TraceStore& store, const SweepArea& area, TraceClass trace_class, TraceKind kind, TraceVisitor visit) {
    // A candidate that fails the coarse test answers true, so that it is skipped without ending
    // the search.
    const auto visit_near = [&](trace& candidate) { return !may_meet(area, candidate) || visit(candidate); };
    if (!indexed_kinds.has(kind))
        return store.trc_walk_plain(trace_class, kind, visit_near);
    const Box& box = kind == horizontal || kind == vertical ? area.upright : area.diagonal;
    const KeyRange across{box.min.x, box.max.x};
    const KeyRange up{box.min.y, box.max.y};
    return kind == vertical || kind == rising ? store.visit_range(trace_class, kind, across, up, visit_near)
                                              : store.visit_range(trace_class, kind, up, across, visit_near);
}

} // namespace

bool trc_sweep(TraceStore& store, const gline& segment, SweepMode mode, int tolerance, TraceClass trace_class,
               TraceKinds kinds, TraceVisitor visit) {
    const bool as_box = mode == SweepMode::box;
    const SweepArea area =
        as_box ? SweepArea::filling(segment.box().grown(tolerance)) : SweepArea::along(segment, tolerance);
    return std::ranges::all_of(as_box ? upright_order : order_along(segment), [&](TraceKind kind) {
        return !kinds.has(kind) || sweep_kind(store, area, trace_class, kind, visit);
    });
}

bool trc_sweep_around(TraceStore& store, const trace& centre, int tolerance, TraceVisitor visit) {
    const Box extent = centre.trc_extent();
    // An arc has no straight course to follow, so the corners of its extent are swept as a box.
    const gline course = centre.is_arc() ? gline(extent.min, extent.max) : centre.trc_ends();
    const SweepMode mode = centre.is_arc() ? SweepMode::box : SweepMode::segment;
    return trc_sweep(store, course, mode, tolerance, centre.trace_class(), all_kinds, visit);
}

int NearestTrace::trc_nearest_dist() const {
    return rounded_root(trc_nearest_sq);
}

std::optional<NearestTrace> trc_nearest_if(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                           TraceKinds kinds, FunctionRef<bool(const trace&)> wanted) {
    std::optional<NearestTrace> nearest;
    // Widened before multiplying, since the square of a large reach would overflow an int.
    std::int64_t limit = std::int64_t{reach} * reach;
    trc_sweep(store, {where, where}, SweepMode::segment, reach, trace_class, kinds, [&](const trace& candidate) {
        if (!wanted(candidate))
            return true;
        if (const std::int64_t distance_sq = trc_point_dist_sq(where, candidate); distance_sq <= limit) {
            // The candidate is a local of the walk and is gone after the visit, so the result
            // needs a handle of its own.
            nearest = NearestTrace{candidate.trc_copy(), distance_sq};
            // Going one below the distance found makes a later trace that is equally near lose.
            // With reach 5 the limit starts at 25; a hit at 9 lowers it to 8, and another at 9 is
            // refused. A hit at 0 leaves -1, which ends the sweep, as nothing can be nearer.
            limit = distance_sq - 1;
        }
        return limit >= 0;
    });
    return nearest;
}

std::optional<NearestTrace> trc_nearest(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                        TraceKinds kinds) {
    return trc_nearest_if(store, where, reach, trace_class, kinds, [](const trace&) { return true; });
}

std::optional<NearestTrace> trc_nearest_on_net(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                               int data_word, TraceKinds kinds) {
    return trc_nearest_if(store, where, reach, trace_class, kinds,
                          [&](const trace& candidate) { return candidate.data_word() == data_word; });
}

std::optional<NearestTrace> trc_nearest_bus(TraceStore& store, Point where, int reach, TraceClass trace_class, bool bus,
                                            TraceKinds kinds) {
    return trc_nearest_if(store, where, reach, trace_class, kinds,
                          [&](const trace& candidate) { return candidate.is_bus() == bus; });
}

} // namespace quastell::schematic
