/*
 * Gives one interface to a loadable pointer driver and the mouse, with the driver preferred.
 * pointer_open picks the device, and pointer_read asks it for position and buttons. Whether the
 * device is absolute, and its range, are known only after a call of pointer_set; before that it
 * counts as relative with range 0.
 */
#include "foundation/ui/input/pointer.h"

#include "foundation/support/core/integers.h"
#include "foundation/ui/input/mouse.h"
#include "platform/process.h"

namespace quastell {
namespace {

constexpr int operation_read = 2;
constexpr int operation_set_position = 3;

constexpr int mouse_status = 99;
constexpr int first_absolute_status = 128;

/// By the mouse's button bits.
constexpr int button_codes[] = {0, 1, 4, 3, 2, 5, 8, 10};

struct Pointer {
    std::unique_ptr<libdrv_handle> driver;
    bool uses_mouse = false;
    int status = 0;
    int range = 0;
};

platform::PerProcess<Pointer> pointer;

int button_code(int mouse_buttons) {
    // The mouse's bits are the index, so the right button alone, value 2, gives code 4. A value
    // past the table gives 0.
    return to_size(mouse_buttons) < std::size(button_codes) ? button_codes[mouse_buttons] : 0;
}

} // namespace

void pointer_open(std::string_view driver_name, const DriverLoading& loading) {
    *pointer = {};
    if (!driver_name.empty())
        pointer->driver = libdrv_load(driver_name, loading);
    // The mouse is reset only when no driver was loaded.
    pointer->uses_mouse = !pointer->driver && mouse_reset().answers;
}

void pointer_close() {
    libdrv_unload(pointer->driver);
}

std::optional<PointerState> pointer_read() {
    if (pointer->driver) {
        const DriverRegisters answer = pointer->driver->libdrv_call(operation_read);
        return PointerState{{wrap16(answer.bx), wrap16(answer.cx)}, low_byte(answer.dx)};
    }
    if (!pointer->uses_mouse)
        return std::nullopt;
    const MouseReading reading = mouse_read();
    return PointerState{reading.position, button_code(reading.buttons)};
}

void pointer_set(Point position) {
    // An absolute device cannot be moved, so once its status has reached 128 it is not asked
    // again.
    if (pointer_absolute())
        return;
    if (pointer->driver) {
        const DriverRegisters answer = pointer->driver->libdrv_call(
            operation_set_position, {.bx = wrap_u16(position.x), .cx = wrap_u16(position.y)});
        pointer->status = low_byte(answer.cx);
        pointer->range = answer.bx;
    } else if (pointer->uses_mouse) {
        mouse_set_pos(position);
        pointer->status = mouse_status;
        pointer->range = 0;
    }
}

bool pointer_absolute() {
    return pointer->status >= first_absolute_status;
}

int pointer_range() {
    return pointer->range;
}

} // namespace quastell
