/*
 * Calls the mouse interrupt and turns the relative motion it reports into a position kept per
 * process. Calls reach the driver only after mouse_present has found one, so mouse_reset or
 * mouse_present has to come first. Until then the registers come back as zeros and a reading is
 * empty.
 */
#include "foundation/ui/input/mouse.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/system/interrupts.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell {
namespace {

enum MouseFunction {
    reset = 0,
    read_buttons = 3,
    set_horizontal_range = 7,
    set_vertical_range = 8,
    read_motion = 11,
    set_ratio = 15,
};

constexpr std::uint8_t interrupt_return = 0xCF;

struct Mouse {
    bool installed = false;
    Point position;
    int buttons = 0;
};

platform::PerProcess<Mouse> mouse;

/// All zero without a mouse.
REGSET call(int function, int cx = 0, int dx = 0) {
    if (!mouse->installed)
        return {};
    REGSET registers{.ax = wrap_u16(function), .cx = wrap_u16(cx), .dx = wrap_u16(dx)};
    SYIVEXE(platform::mouse_interrupt, registers);
    return registers;
}

int not_below_zero(int coordinate) {
    return std::max<int>(clamp16(coordinate), 0);
}

} // namespace

bool mouse_present() {
    const FarAddress vector = SYGETVEC(platform::mouse_interrupt);
    const std::span<const std::uint8_t> code = platform::far_bytes(vector);
    // A vector that is zero or points straight at a return instruction has no driver behind it.
    // When the code bytes cannot be seen, a nonzero vector is enough.
    mouse->installed = vector != FarAddress{} && (code.empty() || code.front() != interrupt_return);
    return mouse->installed;
}

MouseStatus mouse_reset() {
    mouse_present();
    const REGSET answer = call(reset);
    return {.answers = answer.ax != 0, .buttons = answer.bx};
}

void mouse_call(int function, int cx, int dx) {
    call(function, cx, dx);
}

MouseReading mouse_read() {
    if (!mouse->installed)
        return {};
    const int buttons = call(read_buttons).bx;
    const REGSET motion = call(read_motion);
    // Motion is signed and counts downward in y: from y 100, a dx of 0xFFFB is -5 and gives 105.
    // At the edge the excess is dropped, so x 3 moved by -10 becomes 0.
    const Point position{not_below_zero(mouse->position.x + wrap16(motion.cx)),
                         not_below_zero(mouse->position.y - wrap16(motion.dx))};
    const bool changed = buttons != mouse->buttons || position != mouse->position;
    mouse->buttons = buttons;
    mouse->position = position;
    return {buttons, position, changed};
}

void mouse_set_pos(Point position) {
    mouse->position = {clamp16(position.x), clamp16(position.y)};
    // With a button held down, the next reading therefore counts as changed.
    mouse->buttons = 0;
}

void mouse_set_range(const Box& range) {
    call(set_horizontal_range, range.min.x, range.max.x);
    call(set_vertical_range, range.min.y, range.max.y);
}

void mouse_set_ratio(int horizontal, int vertical) {
    call(set_ratio, horizontal, vertical);
}

} // namespace quastell
