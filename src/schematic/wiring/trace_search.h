// Finding the traces near a point or along a segment.
#pragma once

#include "schematic/wiring/trace_store.h"

#include <cstdint>
#include <optional>

namespace quastell::schematic {

enum class SweepMode {
    segment = 0,
    box = 1, ///< the two points are opposite corners of the area to search
};

/// Visits every trace within the tolerance of the segment, and some that are a little further: the visitor makes its
/// own exact test. False when it ended the search. The cost follows the number of traces nearby, apart from all-angle
/// traces and arcs, which are all looked at.
bool trc_sweep(TraceStore& store, const gline& segment, SweepMode mode, int tolerance, TraceClass trace_class,
               TraceKinds kinds, TraceVisitor visit);

/// The sweep around a whole trace, straight or not, over all kinds of its class. It visits that trace too.
bool trc_sweep_around(TraceStore& store, const trace& centre, int tolerance, TraceVisitor visit);

struct NearestTrace {
    trace found;
    /// The square of its distance.
    std::int64_t trc_nearest_sq = 0;

    /// To the nearest unit.
    int trc_nearest_dist() const;
    bool exact() const { return trc_nearest_sq == 0; }
};

/// The nearest trace that is no further away than `reach`; of several equally near, the one that a sweep meets first.
std::optional<NearestTrace> trc_nearest(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                        TraceKinds kinds = all_kinds);

/// The same among the traces that `wanted` accepts; with one data word; among the buses, or among the wires.
std::optional<NearestTrace> trc_nearest_if(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                           TraceKinds kinds, FunctionRef<bool(const trace&)> wanted);
std::optional<NearestTrace> trc_nearest_on_net(TraceStore& store, Point where, int reach, TraceClass trace_class,
                                               int data_word, TraceKinds kinds = all_kinds);
std::optional<NearestTrace> trc_nearest_bus(TraceStore& store, Point where, int reach, TraceClass trace_class, bool bus,
                                            TraceKinds kinds = all_kinds);

} // namespace quastell::schematic
