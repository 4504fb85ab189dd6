// The grid that a sheet is drawn on.
#pragma once

#include "schematic/model/host.h"

#include <utility>

namespace quastell::schematic {

/// Tells the host whenever the step that the pointer snaps to is set.
class SnapGrid {
public:
    explicit SnapGrid(Host& host) : host_(host) {}

    /// Gives the step before.
    int grid_set(int step) {
        const int previous = std::exchange(step_, step);
        if (snapping_)
            host_.dig_set_grid(step_);
        return previous;
    }

    int grid_get() const { return step_; }
    int snap_get() const { return snapping_ ? step_ : 1; }

    /// Switches between snapping to the grid and to single units.
    void snap_toggle() {
        snapping_ = !snapping_;
        host_.dig_set_grid(snap_get());
    }

private:
    Host& host_;
    int step_ = 50;
    bool snapping_ = true;
};

} // namespace quastell::schematic
