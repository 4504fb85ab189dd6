// Everything that is not a pad: the tracks, areas and texts of a copper layer, a silkscreen or the board outline.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

/// The section is a copper layer or `section::outline`.
void plot_track_layer(Run& run, int section_number);

/// 'A', 'B' or 'C'.
void plot_silkscreen(Run& run, char letter);

/// What a job's oversize adds to a width or a diameter, in design units.
int growth_of_widths(const plot_job& job);

} // namespace quastell::nemet
