// The pads of a layer: which of them a job plots, and as what.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

void plot_pad_layer(Run& run, int layer);

/// Calls `visit` with every pad and via for as long as the run goes on. Deals with the other records itself: it notes
/// the reference point and marks it in a job that asks for that, or among drill targets; it reports what is not
/// understood; and it cuts the run short when the section is not complete.
void for_each_pad(Run& run, const PadSection& pads, FunctionRef<void(const PadRecord&)> visit);

} // namespace quastell::nemet
