#include "foundation/ui/input/event_queue.h"

#include "foundation/support/core/integers.h"
#include "platform/process.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace quastell {
namespace {

struct Queue {
    std::deque<input_event> events;
    EventMask post_mask = 0;
    EventMask read_mask = 0;
};

platform::PerProcess<Queue> queue;

bool accepts(EventMask mask, EventType type) {
    const auto bit = static_cast<unsigned>(type);
    return bit < 16 && (mask >> bit & 1U) != 0;
}

} // namespace

void event_post(const input_event& event) {
    if (event_count() < event_queue_capacity && accepts(queue->post_mask, event.type))
        queue->events.push_back(event);
}

std::optional<input_event> event_peek() {
    for (; !queue->events.empty(); event_drop())
        if (accepts(queue->read_mask, queue->events.front().type))
            return queue->events.front();
    return std::nullopt;
}

void event_drop() {
    if (!queue->events.empty())
        queue->events.pop_front();
}

std::optional<input_event> event_get() {
    const std::optional<input_event> event = event_peek();
    event_drop();
    return event;
}

int event_count() {
    return to_int(queue->events.size());
}

bool event_queued(EventType type) {
    return std::any_of(queue->events.begin(), queue->events.end(),
                       [type](const input_event& event) { return event.type == type; });
}

EventMask event_set_read_mask(EventMask mask) {
    return std::exchange(queue->read_mask, mask);
}

EventMask event_set_post_mask(EventMask mask) {
    return std::exchange(queue->post_mask, mask);
}

void event_set_masks(EventMask mask) {
    queue->read_mask = queue->post_mask = mask;
}

EventMask event_read_mask() {
    return queue->read_mask;
}

EventMask event_post_mask() {
    return queue->post_mask;
}

} // namespace quastell
