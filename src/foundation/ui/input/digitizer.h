// Gives the pointer a meaning. In tracking mode its position becomes a position in the drawing; in scroll mode moving
// it types Up and Down. In every mode its buttons type keys.
#pragma once

#include "foundation/geom/point.h"

#include <functional>

namespace quastell {

struct DigitizerArea {
    int width = 400; ///< in device units
    int height = 400;
    int scale = 1; ///< drawing units per device unit, at least 1
    Point offset;  ///< the drawing position of the device's origin
};

void dig_setup(const DigitizerArea& area);

/// The step is at least 1.
void dig_set_grid(int step, Point origin);

/// The multiples of the step that are nearest to the distance from the grid's origin.
Point dig_snap(Point position);

/// Moves the drawing position, and the device with it. An absolute device cannot be moved, and nothing happens.
void dig_set_pos(Point position);
Point dig_get_pos();

enum class StepDirection { up = 0, down = 1, right = 2, left = 3 };

/// Moves the drawing position by one grid step, unless that leaves the area.
void dig_step(StepDirection direction);

/// From tracking to scroll mode, back again, and from tracking to neither.
void dig_track_start();
void dig_track_stop();
void dig_track_halt();

/// Leaves scroll mode for as long as it lives, so that a pointer that is merely moved types nothing.
class ScrollPause {
public:
    ScrollPause();
    ScrollPause(const ScrollPause&) = delete;
    ScrollPause& operator=(const ScrollPause&) = delete;
    ~ScrollPause();

private:
    bool was_scrolling_;
};

/// Receives the drawing position after every poll.
using PositionCallback = std::function<int(Point position)>;
void dig_set_callback(PositionCallback callback);

/// The background task that follows `input_dispatch`. Returns the callback's answer, or 0 without one.
int dig_poll();

} // namespace quastell
