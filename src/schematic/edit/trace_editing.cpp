/*
 * Works on traces and junction dots through handles that are either detached or entered in a
 * store. The functions that make one build it detached, give it its geometry and then enter it,
 * and the store may refuse the entry. Where that matters to the caller the answer comes back as an
 * empty optional or as false. Moving an indexed trace or a pad takes the handle out first and
 * enters it again at the new place. The searches and intersections further down leave the stores
 * as they are and work on the ends or the arc of a trace.
 */
#include "schematic/edit/trace_editing.h"

#include "foundation/geom/nearest.h"
#include "foundation/geom/trigonometry.h"
#include "foundation/support/video/standard_output.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

constexpr int placing_attempts = 5;
constexpr int window_margin = 15;

// The condition is evaluated before `made` is moved from, so the store sees the whole trace. A
// refused one ends here with the parameter.
std::optional<trace> entered(TraceStore& store, trace made) {
    return store.trc_enter(made) ? std::optional(std::move(made)) : std::nullopt;
}

} // namespace

std::optional<trace> trc_store(TraceStore& store, const trace_desc& description) {
    if (trc_classify(description.ends) == TraceKind::point)
        return std::nullopt;
    return entered(store, store.trc_make(description));
}

std::optional<trace> trc_store_line(TraceStore& store, TraceKind kind, const Span& span, TraceClass trace_class,
                                    const TraceValues& values) {
    trace made = store.trc_new(kind, trace_class, values);
    made.set_span({span.line, std::min(span.start, span.end), std::max(span.start, span.end)});
    return entered(store, std::move(made));
}

trace trc_store_vector(TraceStore& store, const trace_desc& description) {
    // The kind is fixed here and not derived from the ends; the trace has no ends of its own until
    // `trc_set_vector` sets and enters them.
    trace made = store.trc_new(TraceKind::all_angle, description.trace_class, description.values);
    trc_set_vector(store, made, description.ends);
    return made;
}

trace trc_store_arc(TraceStore& store, const garc& arc, TraceClass trace_class, const TraceValues& values) {
    trace made = store.trc_make_arc(arc, trace_class, values);
    store.trc_enter(made);
    return made;
}

// A stored trace leaves the store before its span changes. Only the start moves between attempts,
// so a span from 100 to 150 is tried from 100, 99, 98, 97 and 96, growing longer each time. On
// failure the handle keeps the last span tried, and its old place is not restored.
bool trc_move(TraceStore& store, trace& handle, Span span) {
    if (!handle.detached())
        store.trc_remove(handle);
    for (int attempt = 0; attempt < placing_attempts; ++attempt, --span.start) {
        handle.set_span(span);
        if (store.trc_enter(handle))
            return true;
    }
    return false;
}

void trc_set_vector(TraceStore& store, trace& handle, const gline& ends) {
    handle.set_ends(ends);
    store.trc_enter(handle);
}

void trc_move_arc(TraceStore& store, trace& handle, Point centre) {
    const garc& arc = handle.arc();
    // The new arc is complete before `set_arc` runs, so it does not matter if `arc` refers into
    // the handle that is being changed.
    handle.set_arc({centre, arc.radius(), arc.start(), arc.sweep()});
    store.trc_enter(handle);
}

void trc_release(TraceStore& store, trace handle) {
    if (!handle.detached())
        store.trc_remove(handle);
}

PooledLine trc_line(const trace& subject) {
    return PooledLine(subject.trc_ends());
}

PooledArc trc_arc_copy(const trace& subject) {
    return PooledArc(subject.arc());
}

bool trc_walk_box(TraceStore& store, TraceClass trace_class, TraceKinds kinds, WalkOrder order, const Box& box,
                  TraceVisitor visit) {
    return store.trc_walk_all(trace_class, kinds, order, box.grown(window_margin), visit);
}

// The diagonals have a slope of one, so x changes by as much as y does. Through (10, 20) at y 25,
// a rising line gives 10 + 5 = 15 and a falling one 10 - 5 = 5.
int trc_get_x(Point origin, TraceKind kind, int y) {
    switch (kind) {
    case TraceKind::horizontal:
        VDSPSSTD("Error trc_get_x\n\r");
        return origin.x;
    case TraceKind::vertical:
        return origin.x;
    case TraceKind::rising:
        return origin.x + (y - origin.y);
    case TraceKind::falling:
        return origin.x - (y - origin.y);
    default:
        return 0;
    }
}

// The counterpart of `trc_get_x`, in which the vertical line is the one without an answer. A
// falling line through (10, 20) gives 20 - 3 = 17 at x 13.
int trc_get_y(Point origin, TraceKind kind, int x) {
    switch (kind) {
    case TraceKind::vertical:
        VDSPSSTD("Error trc_get_y\n\r");
        return origin.y;
    case TraceKind::horizontal:
        return origin.y;
    case TraceKind::rising:
        return origin.y + (x - origin.x);
    case TraceKind::falling:
        return origin.y - (x - origin.x);
    default:
        return 0;
    }
}

std::optional<NearestTrace> trc_snap(TraceStore& store, const Settings& settings, Point point,
                                     std::int64_t best_so_far_sq) {
    // The caller's best distance is squared, the snap distance is not. With a snap distance of 20
    // and a best of 144, the search reaches 12 units.
    return trc_nearest(store, point, std::min(settings.snap_distance, rounded_root(best_so_far_sq)),
                       TraceClass::connection);
}

std::optional<BestMatch> trc_best_match(TraceStore& store, const gline& segment, int tolerance, TraceClass trace_class,
                                        TraceKinds kinds) {
    std::optional<BestMatch> best;
    std::int64_t best_sum = nothing_near;
    trc_sweep(store, segment, SweepMode::segment, tolerance, trace_class, kinds, [&](const trace& candidate) {
        const gline ends = candidate.trc_ends();
        // The braces choose the form of `std::minmax` that returns copies; the form with two
        // arguments would return references to temporaries that are gone after this line.
        const auto [nearer, further] = std::minmax({gsqpntln(segment.first(), ends), gsqpntln(segment.second(), ends)});
        // Testing the further end covers both. With a tolerance of 10, squares of 36 and 64 pass
        // with a sum of 100, while 0 and 121 fail. The product is taken in 64 bits so that a large
        // tolerance cannot overflow. Of equal sums the later candidate wins.
        if (further <= std::int64_t{tolerance} * tolerance && nearer + further <= best_sum) {
            best = BestMatch{candidate.trc_copy(), isqrt100(nearer)};
            best_sum = nearer + further;
        }
        // No later candidate can beat a sum of 0, so the visitor then answers false to end the
        // sweep.
        return best_sum != 0;
    });
    return best;
}

Meeting trc_intersect(const trace& a, const trace& b) {
    if (trc_same(a, b))
        return {};
    // `glnarcin` takes the line first, so the operands change places when `a` is the arc.
    if (a.is_arc())
        return b.is_arc() ? garcarci(a.arc(), b.arc()) : glnarcin(b.trc_ends(), a.arc(), Extent::segment);
    if (b.is_arc())
        return glnarcin(a.trc_ends(), b.arc(), Extent::segment);
    const std::optional<Point> crossing = glnlnint(a.trc_ends(), b.trc_ends(), Extent::segment);
    return crossing ? Meeting(*crossing) : Meeting();
}

Meeting trc_box_intersect(const trace& subject, const Box& box) {
    if (!subject.is_arc())
        return glnboxin(subject.trc_ends(), box, Extent::segment);
    VDSPSSTD("arc trace box intersect NOT implemented.\n\r");
    return {};
}

std::optional<pad> pad_store(PadStore& store, Point position, const pad_data& data) {
    pad made = store.pad_make(position, data);
    return store.pad_enter(made) ? std::optional(std::move(made)) : std::nullopt;
}

void pad_release(PadStore& store, pad handle) {
    if (!handle.detached())
        store.pad_remove(handle);
}

bool pad_place(PadStore& store, pad& handle, Point position) {
    if (!handle.detached())
        return false;
    // The flags are kept. The position is set before the store answers, so a refused pad stays
    // detached with the new position in it.
    handle.pad_set(position, handle.data().flags);
    return store.pad_enter(handle);
}

bool pad_move(PadStore& store, pad& handle, Point position) {
    // Has to be read before `pad_place` overwrites it, as a refused pad is put back from this
    // copy. Its old point is free again by then, because the pad itself has just left it.
    const Point old_position = handle.position();
    if (handle.detached() || !store.pad_remove(handle))
        return false;
    if (pad_place(store, handle, position))
        return true;
    pad_place(store, handle, old_position);
    return false;
}

} // namespace quastell::schematic
