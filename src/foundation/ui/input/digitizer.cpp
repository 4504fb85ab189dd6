#include "foundation/ui/input/digitizer.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/input/input_layer.h"
#include "platform/process.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quastell {
namespace {

// In device units: the travel that types one key, and the leap that means the pen was lifted and set down elsewhere.
constexpr int mouse_scroll_step = 25;
constexpr int tablet_scroll_step = 150;
constexpr int tablet_leap = 4000;

/// By button code.
constexpr KBCODE button_keys[] = {no_key,   key_f(1),  key_f(2),    key_f(3),      key_f(4),
                                  key_f(5), key_f(6),  key_f(7),    key_f(8),      key_f(9),
                                  key_home, key_f(10), key_page_up, key_page_down, key_end};

enum class Mode { tracking, scrolling, halted };

struct Digitizer {
    DigitizerArea area;
    Point position;
    int grid_step = 1;
    Point grid_origin;
    Mode mode = Mode::tracking;
    int scroll_reference = 0;   ///< the y up to which keys have been typed
    KBCODE scroll_key = no_key; ///< typed as soon as the keyboard has room
    Point kept_device_position;
    int last_buttons = 0;
    PositionCallback callback;
};

platform::PerProcess<Digitizer> digitizer;

Point device_position() {
    return pointer_read().value_or(PointerState{}).position;
}

void centre_device() {
    const DigitizerArea& area = digitizer->area;
    pointer_set({area.width / 2, area.height / 2});
    digitizer->scroll_reference = area.height / 2;
}

/// A relative device knows no edges of its own.
Point keep_within_area(Point device) {
    const Point inside{std::min(device.x, digitizer->area.width - 1), std::min(device.y, digitizer->area.height - 1)};
    if (pointer_range() != 0 || inside == device)
        return device;
    pointer_set(inside);
    return inside;
}

/// Each new reading of the device types at most one Up or Down, however far it has travelled.
void scroll_to(int y, bool stopped_at_edge) {
    const bool absolute = pointer_absolute();
    if (!absolute && (stopped_at_edge || y < 1)) {
        centre_device();
        return;
    }
    int& reference = digitizer->scroll_reference;
    if (absolute && std::abs(y - reference) > tablet_leap)
        reference = y;
    const int step = absolute ? tablet_scroll_step : mouse_scroll_step;
    if (y + step < reference) {
        reference -= step;
        digitizer->scroll_key = key_down;
    } else if (y - step > reference) {
        reference += step;
        digitizer->scroll_key = key_up;
    }
}

int in_drawing(int device, int extent, int offset) {
    const std::int64_t scaled = clamp32(std::int64_t{digitizer->area.scale} * device);
    const int range = pointer_range();
    return clamp32((range == 0 ? scaled : scaled * (extent - 1) / range) + offset);
}

void follow_device(Point reported) {
    const DigitizerArea& area = digitizer->area;
    const Point device = keep_within_area(reported);
    if (digitizer->mode == Mode::scrolling)
        scroll_to(device.y, device.y != reported.y);
    else if (digitizer->mode == Mode::tracking)
        digitizer->position = dig_snap(
            {in_drawing(device.x, area.width, area.offset.x), in_drawing(device.y, area.height, area.offset.y)});
}

KBCODE next_button_key() {
    const std::optional<int> buttons = input_next_buttons();
    if (!buttons || *buttons == std::exchange(digitizer->last_buttons, *buttons))
        return no_key;
    return button_keys[*buttons >= 0 && to_size(*buttons) < std::size(button_keys) ? *buttons : 1];
}

/// The keyboard has room for one key put back, so the pointer waits its turn behind any key.
void type_next_key() {
    if (KBBIOSHIT())
        return;
    const KBCODE scroll_key = std::exchange(digitizer->scroll_key, no_key);
    if (const KBCODE key = scroll_key != no_key ? scroll_key : next_button_key(); key != no_key)
        KBUNGET(key);
}

int snapped(int coordinate, int origin) {
    return clamp32(rounded_div(std::int64_t{coordinate} - origin, digitizer->grid_step) * digitizer->grid_step);
}

void step_within_area(int& coordinate, int steps, int extent, int offset) {
    const std::int64_t next = coordinate + std::int64_t{steps} * digitizer->grid_step;
    const bool inside = steps < 0 ? next >= offset : next < std::int64_t{extent} * digitizer->area.scale + offset;
    if (inside)
        coordinate = clamp32(next);
}

} // namespace

void dig_setup(const DigitizerArea& area) {
    digitizer->area = area;
    digitizer->area.scale = std::max(area.scale, 1);
    dig_set_pos(digitizer->position);
}

void dig_set_grid(int step, Point origin) {
    digitizer->grid_step = std::max(step, 1);
    digitizer->grid_origin = origin;
}

Point dig_snap(Point position) {
    return {snapped(position.x, digitizer->grid_origin.x), snapped(position.y, digitizer->grid_origin.y)};
}

void dig_set_pos(Point position) {
    if (pointer_absolute())
        return;
    const DigitizerArea& area = digitizer->area;
    digitizer->position = position;
    pointer_set({(position.x - area.offset.x) / area.scale, (position.y - area.offset.y) / area.scale});
    pointer_read();
}

Point dig_get_pos() {
    return digitizer->position;
}

void dig_step(StepDirection direction) {
    const DigitizerArea& area = digitizer->area;
    switch (direction) {
    case StepDirection::up:
    case StepDirection::down:
        return step_within_area(digitizer->position.y, direction == StepDirection::up ? 1 : -1, area.height,
                                area.offset.y);
    case StepDirection::right:
    case StepDirection::left:
        return step_within_area(digitizer->position.x, direction == StepDirection::right ? 1 : -1, area.width,
                                area.offset.x);
    }
    VDSPSTR("\n\rUndefined case: %s, %d ", "digitiz1", __LINE__);
}

void dig_track_start() {
    if (digitizer->mode != Mode::tracking)
        return;
    digitizer->kept_device_position = device_position();
    centre_device();
    digitizer->mode = Mode::scrolling;
}

void dig_track_stop() {
    pointer_set(digitizer->kept_device_position);
    digitizer->mode = Mode::tracking;
    digitizer->scroll_key = no_key; // it was meant for the list that has closed
}

void dig_track_halt() {
    if (digitizer->mode != Mode::tracking)
        return;
    digitizer->kept_device_position = device_position();
    digitizer->scroll_reference = digitizer->kept_device_position.y;
    digitizer->mode = Mode::halted;
}

ScrollPause::ScrollPause() : was_scrolling_(digitizer->mode == Mode::scrolling) {
    if (was_scrolling_)
        dig_track_stop();
}

ScrollPause::~ScrollPause() {
    if (was_scrolling_)
        dig_track_start();
}

void dig_set_callback(PositionCallback callback) {
    digitizer->callback = std::move(callback);
}

int dig_poll() {
    // A position with a newer one queued behind it may date from before the device was last moved to the middle.
    if (const auto pointer = input_pointer_changed(); pointer && !event_queued(EventType::pointer_position))
        follow_device(pointer->position);
    type_next_key();
    return digitizer->callback ? digitizer->callback(digitizer->position) : 0;
}

} // namespace quastell
