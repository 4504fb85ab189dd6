// The mouse, through INT 33h. Without a mouse driver every routine does nothing.
#pragma once

#include "foundation/geom/point.h"

namespace quastell {

/// Looks whether a mouse driver is installed.
bool mouse_present();

struct MouseStatus {
    bool answers = false;
    int buttons = 0;
};

MouseStatus mouse_reset();
void mouse_call(int function, int cx, int dx);

struct MouseReading {
    int buttons = 0;      ///< bit 0 left, bit 1 right, bit 2 middle
    Point position;       ///< the sum of all motion, never below 0; y grows upward
    bool changed = false; ///< since the last reading
};

MouseReading mouse_read();
void mouse_set_pos(Point position);
void mouse_set_range(const Box& range);
void mouse_set_ratio(int horizontal, int vertical);

} // namespace quastell
