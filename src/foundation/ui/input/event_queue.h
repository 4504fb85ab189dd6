// The queue through which keys and pointer movements reach the program. It holds 40 events and drops any more.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quastell {

/// Programs may use further types, up to 15.
enum class EventType {
    key = 0,              ///< the key code
    pointer_position = 1, ///< x, y
    pointer_buttons = 2,  ///< the button code
    handler = 3,          ///< two 32-bit values
    screen_size = 4,      ///< width, height
    value = 5,            ///< one 32-bit value
};

struct input_event {
    EventType type = EventType::key;
    std::array<int, 4> values{};

    bool operator==(const input_event&) const = default;
};

/// Bit n stands for the events of type n.
using EventMask = std::uint16_t;
constexpr EventMask all_events = 0xFFFF;

constexpr int event_queue_capacity = 40;

/// Queues the event if the post mask has its type and there is room.
void event_post(const input_event& event);

/// The first event that the read mask accepts. Those in front of it are dropped.
std::optional<input_event> event_peek();
void event_drop();
std::optional<input_event> event_get();

int event_count();
bool event_queued(EventType type);

/// Both masks are 0 at start. The setters of one mask return what it was.
EventMask event_set_read_mask(EventMask mask);
EventMask event_set_post_mask(EventMask mask);
void event_set_masks(EventMask mask);
EventMask event_read_mask();
EventMask event_post_mask();

} // namespace quastell
