// What a layer of a plot file should look like, worked out from distances and without any of nemet's code.
#pragma once

#include "support/bitmap.h"

#include <functional>
#include <string>

namespace quastell::test {

struct LayerView {
    int layer = 1;
    double oversize = 0; ///< in design units
    bool negative = false;
    bool insulation_rings = false;
};

struct Comparison {
    int copper = 0;  ///< spots that must be inked
    int missing = 0; ///< of these, the bare ones: an open
    int stray = 0;   ///< inked spots that must be bare: a short
    Spot first_fault;
};

/// Looks at a fine grid of spots over the board, but for those within `tolerance` of an edge; all in design units.
/// The model knows no texts, and leaves the inside of a hatched area open.
Comparison compare_with_model(const std::string& plot_file, const LayerView& view, double tolerance,
                              const std::function<bool(Spot)>& is_inked);

} // namespace quastell::test
