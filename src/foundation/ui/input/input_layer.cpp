/*
 * Carries a key or a pointer change through the event queue to where the program picks it up.
 * Polling looks for a waiting key and for pointer changes since the last poll, and queues events.
 * Dispatching polls, takes one event off the queue, and stores its effect in the state kept per
 * process or passes it to a hook. Once the keyboard is routed here, asking whether a key is ready
 * runs the background tasks, and the dispatcher must be among them for a key to arrive.
 */
#include "foundation/ui/input/input_layer.h"

#include "foundation/support/keyboard/keyboard.h"
#include "platform/process.h"

#include <deque>
#include <utility>

namespace quastell {
namespace {

struct Input {
    KBCODE held_key = no_key;
    PointerState posted_pointer;
    PointerState pointer;
    bool pointer_changed = false;
    std::deque<int> unseen_buttons;
    EventHandler hook_3;
    EventHandler hook_4;
    EventHandler hook_5;
};

platform::PerProcess<Input> input;

void take_buttons(int buttons) {
    input->pointer.buttons = buttons;
    input->pointer_changed = true;
    // A program that does not collect the button codes must not make the list grow without end, so
    // the oldest is given up at the limit.
    if (input->unseen_buttons.size() == event_queue_capacity)
        input->unseen_buttons.pop_front();
    input->unseen_buttons.push_back(buttons);
}

/// Calls a copy, because the handler may replace itself.
void hand_to(const EventHandler& handler, const input_event& event) {
    if (handler)
        EventHandler{handler}(event);
}

/// False for an event of a program's own type.
bool handle(const input_event& event) {
    switch (event.type) {
    case EventType::key:
        if (input->held_key == no_key)
            input->held_key = event.values[0];
        return true;
    case EventType::pointer_position:
        input->pointer.position = {event.values[0], event.values[1]};
        input->pointer_changed = true;
        return true;
    case EventType::pointer_buttons:
        take_buttons(event.values[0]);
        return true;
    case EventType::handler:
        hand_to(input->hook_3, event);
        return true;
    case EventType::screen_size:
        hand_to(input->hook_4, event);
        return true;
    case EventType::value:
        hand_to(input->hook_5, event);
        return true;
    }
    return false;
}

/// Takes the key that has left the BIOS but has not been read yet, wherever it is on its way; no_key without one.
KBCODE take_key_in_transit() {
    // Events ahead of the key are handled in their order, so pointer changes among them are kept.
    // The loop ends once a key is held or no key event is queued.
    while (input->held_key == no_key && event_queued(EventType::key))
        if (const std::optional<input_event> event = event_get())
            handle(*event);
    return input_key_read();
}

} // namespace

void input_poll_keyboard() {
    // Room is checked before KBBIOSNEC takes the key, since a key removed from the BIOS while the
    // queue is full would have nowhere to go.
    const bool has_room = event_count() < event_queue_capacity;
    if (input->held_key == no_key && has_room && !event_queued(EventType::key) && KBBIOSHIT())
        event_post({EventType::key, {KBBIOSNEC()}});
}

void input_poll_pointer() {
    const std::optional<PointerState> now = pointer_read();
    if (!now)
        return;
    const PointerState before = std::exchange(input->posted_pointer, *now);
    // Position goes first, so that the pointer already stands where the click took place when the
    // button event is handled.
    if (now->position != before.position)
        event_post({EventType::pointer_position, {now->position.x, now->position.y}});
    if (now->buttons != before.buttons)
        event_post({EventType::pointer_buttons, {now->buttons}});
}

void input_poll() {
    input_poll_keyboard();
    input_poll_pointer();
}

std::optional<EventType> input_dispatch() {
    input_poll();
    const std::optional<input_event> event = event_get();
    // An empty answer means either that the queue was empty or that the event has been handled
    // here.
    return event && !handle(*event) ? std::optional(event->type) : std::nullopt;
}

bool input_key_ready() {
    _KBBGDALL();
    return input->held_key != no_key;
}

KBCODE input_key_read() {
    return std::exchange(input->held_key, no_key);
}

std::optional<KBCODE> input_key_peek() {
    return input->held_key != no_key ? std::optional(input->held_key) : std::nullopt;
}

void route_keyboard_through_events() {
    KBSETNEC({.read = input_key_read, .ready = input_key_ready, .peek = input_key_peek});
}

bool input_hit_escape() {
    const KBCODE key = take_key_in_transit();
    // A key in transit decides the answer alone and is used up by the question, even when it is
    // not Escape.
    return key != no_key ? key == key_escape : KBHITESC();
}

void input_flush_keys() {
    // One key is enough, because polling puts no second one on its way while the first is queued
    // or held.
    take_key_in_transit();
    KBFLUSH();
}

PointerState input_pointer_state() {
    return input->pointer;
}

std::optional<PointerState> input_pointer_changed() {
    return std::exchange(input->pointer_changed, false) ? std::optional(input->pointer) : std::nullopt;
}

std::optional<int> input_next_buttons() {
    if (input->unseen_buttons.empty())
        return std::nullopt;
    const int buttons = input->unseen_buttons.front();
    input->unseen_buttons.pop_front();
    return buttons;
}

EventHandler input_hook_3(EventHandler handler) {
    return std::exchange(input->hook_3, std::move(handler));
}

EventHandler input_hook_4(EventHandler handler) {
    return std::exchange(input->hook_4, std::move(handler));
}

EventHandler input_hook_5(EventHandler handler) {
    return std::exchange(input->hook_5, std::move(handler));
}

} // namespace quastell
