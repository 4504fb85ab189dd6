// Dashed, dash-dotted and dotted lines.
#pragma once

#include "plotout/contour/contour.h"
#include "plotscv/drawing/drawing.h"

namespace quastell::plotscv {

/// Draws a chain with the current pen as dashes and dots. Every link begins the pattern afresh.
void dash_chain(const plotout::contour& chain, LineStyle style, bool fill);

} // namespace quastell::plotscv
