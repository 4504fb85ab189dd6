// How many records a sheet has in use, on standard output: an editor's way to find a leak.
#pragma once

#include "foundation/support/video/standard_output.h"
#include "schematic/index/cnode.h"
#include "schematic/wiring/pad_store.h"
#include "schematic/wiring/trace_store.h"

namespace quastell::schematic {

inline void cnode_stats(const CnodePool& nodes) {
    VDSPSSTD("CNODES             %ld\n\r", nodes.in_use());
}

inline void trc_stats(const TraceStore& traces) {
    const TraceCounts counts = traces.counts();
    VDSPSSTD("TRACES             %ld\n\r", counts.indexed);
    VDSPSSTD("ALL ANGLE TRACES   %ld\n\r", counts.all_angle);
    VDSPSSTD("ARC TRACES         %ld\n\r", counts.arcs);
    VDSPSSTD("TRACE HANDLES      %ld\n\r", counts.handles);
}

inline void pad_stats(const PadStore& pads) {
    VDSPSSTD("PADS               %ld\n\r", pads.pads_in_use());
    VDSPSSTD("PAD HANDLES        %ld\n\r", pads.handles_in_use());
}

} // namespace quastell::schematic
