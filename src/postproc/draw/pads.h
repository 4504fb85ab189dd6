// The pads of a layer: which of them a job plots, and as what.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

void plot_pad_layer(Run& run, int layer);

/// Calls `visit` with every pad and via for as long as the run goes on. Deals with the other records itself: it notes
/// the reference point and marks it in a job that asks for that, or among drill targets; it reports what is not
/// understood; and it cuts the run short when the section is not complete.
/// On a printer it passes over the pads that are further than `reach` design units from the band.
void for_each_pad(Run& run, const PadSection& pads, FunctionRef<void(const PadRecord&)> visit,
                  int reach = coordinate_limit);

} // namespace quastell::nemet
