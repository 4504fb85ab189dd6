/*
 * Keeps a pointer position, button state and motion count for each process and serves them through
 * registers, with the function number in AX. Reading the position first takes in one waiting
 * report, which moves both axes; the other functions work on the stored state. Moves, placements
 * and new ranges all pass through Axis::place, which holds the position within the range of its
 * axis.
 */
#include "platform/detail/session.h"
#include "platform/services/services.h"

#include <algorithm>
#include <utility>

namespace quastell::platform::services {
namespace {

enum Function {
    reset = 0x00,
    read_position = 0x03,
    set_position = 0x04,
    set_horizontal_range = 0x07,
    set_vertical_range = 0x08,
    read_motion = 0x0B,
    set_ratio = 0x0F,
};

constexpr std::uint16_t mouse_answers = 0xFFFF;
constexpr std::uint16_t button_count = 3;
constexpr int pixels_per_ratio = 8;

// move divides by steps_per_ratio, so it must not stay 0: Mouse gives it a value for both axes,
// and set_ratio raises a 0 to 1.
struct Axis {
    int position = 0;
    int least = 0;
    int most = 0;
    int steps_per_ratio = 0;
    std::uint16_t motion = 0; ///< since it was last read; wraps

    void place(int pixel) { position = std::clamp(pixel, least, most); }

    // The motion count takes the raw steps, even those that the range holds back. Pixels come from
    // whole-number division: 4 steps at 16 steps per ratio give 4 * 8 / 16 = 2 pixels.
    void move(int steps) {
        motion = static_cast<std::uint16_t>(motion + steps);
        place(position + steps * pixels_per_ratio / steps_per_ratio);
    }

    // Takes the ends in either order and pulls the position inside at once: 320 becomes 200 under
    // the ends 200 and 100.
    void limit(std::uint16_t one_end, std::uint16_t other_end) {
        least = std::min(one_end, other_end);
        most = std::max(one_end, other_end);
        place(position);
    }
};

struct Mouse {
    Axis x = {.position = 320, .most = 639, .steps_per_ratio = 8};
    Axis y = {.position = 100, .most = 199, .steps_per_ratio = 16};
    std::uint8_t buttons = 0;
};

PerProcess<Mouse, Layer::platform> mouse;

/// One report a call, so that a program that polls sees the press and the release of the quickest click.
void follow_next_report() {
    if (const std::optional<MouseReport> report = detail::take_mouse_report()) {
        mouse->buttons = report->buttons;
        mouse->x.move(report->right);
        mouse->y.move(report->down);
    }
}

} // namespace

Flags mouse_service(REGSET& registers) {
    switch (registers.ax) {
    case reset:
        *mouse = {};
        machine().enable_mouse();
        registers.ax = mouse_answers;
        registers.bx = button_count;
        break;
    case read_position:
        follow_next_report();
        registers.bx = mouse->buttons;
        // The cast loses nothing, because the ends of the range come from 16-bit registers or the
        // defaults.
        registers.cx = static_cast<std::uint16_t>(mouse->x.position);
        registers.dx = static_cast<std::uint16_t>(mouse->y.position);
        break;
    case set_position:
        mouse->x.place(registers.cx);
        mouse->y.place(registers.dx);
        break;
    case set_horizontal_range:
        mouse->x.limit(registers.cx, registers.dx);
        break;
    case set_vertical_range:
        mouse->y.limit(registers.cx, registers.dx);
        break;
    case read_motion:
        registers.cx = std::exchange(mouse->x.motion, 0);
        registers.dx = std::exchange(mouse->y.motion, 0);
        break;
    case set_ratio:
        mouse->x.steps_per_ratio = std::max<int>(registers.cx, 1);
        mouse->y.steps_per_ratio = std::max<int>(registers.dx, 1);
        break;
    default:
        break;
    }
    return {};
}

} // namespace quastell::platform::services
