// The pointing device: a pointer driver if one loads, otherwise the mouse.
#pragma once

#include "foundation/app/driver/driver.h"
#include "foundation/geom/point.h"

#include <optional>
#include <string_view>

namespace quastell {

struct PointerState {
    Point position;
    int buttons = 0; ///< a button code; of the mouse, left is 1, middle 2 and right 4

    bool operator==(const PointerState&) const = default;
};

/// An empty name asks for the mouse.
void pointer_open(std::string_view driver_name, const DriverLoading& loading = {});
void pointer_close();

/// Nothing when no device is in use.
std::optional<PointerState> pointer_read();

/// Moves a relative device. This is also how a device makes its kind and range known.
void pointer_set(Point position);

/// Whether the device reports where it is, like a tablet, and not how it has moved.
bool pointer_absolute();

/// The device's full scale; 0 for a relative one.
int pointer_range();

} // namespace quastell
