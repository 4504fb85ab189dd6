// How one pad is drawn: as a flash, a disc, a block of a DXF drawing, or outlines of a pen from its edge inwards.
#pragma once

#include "postproc/run/run.h"

#include <algorithm>

namespace quastell::nemet {

struct PlacedPad {
    const pad_shape& shape;
    int number = 0;
    PadSide side = PadSide::top;
    Point position; ///< on the plot
    Angle angle;    ///< of its axis, from 0 to below a full turn
    int colour = 0;
};

/// A pad shape in device units.
struct PadExtents {
    int negative = 0;
    int positive = 0;
    int width = 0;
    int radius = 0;

    int length() const { return negative + positive; }
    int smaller_side() const { return std::min(width, length()); }

    /// To within the rounding of its sizes.
    bool is_round() const;
};

/// The oversize is in design units, on every side.
PadExtents pad_extents(const plotout::plot_device& device, const pad_shape& shape, int oversize);

/// A first pin gets a cross on a documentation plot.
void plot_pad_shape(Run& run, const PlacedPad& pad, int oversize, bool is_pin1);

/// Flashes the aperture that the designer has assigned for the pad's angle. False when there is none, or the device
/// has no wheel in which a D-code would mean something.
bool flash_assigned_aperture(Run& run, const PlacedPad& pad, const AssignedApertures& apertures);

} // namespace quastell::nemet
