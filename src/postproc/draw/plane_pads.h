// Pads on the negative of a power plane. What is drawn there is etched away.
#pragma once

#include "postproc/draw/pad_shapes.h"

namespace quastell::nemet {

/// Takes the pad away together with the gap round it.
void clearance_disc(Run& run, const PlacedPad& pad);

/// Leaves the pad as an island.
void insulation_ring(Run& run, const PlacedPad& pad);

/// The same ring with four spokes of copper across it, which connect the pad but keep the soldering heat in it.
void thermal_relief(Run& run, const PlacedPad& pad);

/// The narrowest trace width of the design that is not below the isolation, or else its widest; in design units.
int thermal_spoke_width(const ipf_tech& tech, int isolation);

} // namespace quastell::nemet
