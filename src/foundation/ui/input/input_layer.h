// Turns keys and the pointer into events, and events into the held key and the pointer's state.
#pragma once

#include "foundation/support/keyboard/key_codes.h"
#include "foundation/ui/input/event_queue.h"
#include "foundation/ui/input/pointer.h"

#include <functional>
#include <optional>

namespace quastell {

/// Posts a key of the BIOS, but only when the one before it has been read, so that typing ahead loses nothing.
void input_poll_keyboard();

/// Posts what has changed about the pointer.
void input_poll_pointer();
void input_poll();

/// The background task: polls, then handles one event. A key that arrives while one is held is dropped.
/// Returns the type of an event that is none of its business.
std::optional<EventType> input_dispatch();

/// Runs the background tasks once and tells whether a key is held.
bool input_key_ready();

/// Takes the held key; no_key when there is none.
KBCODE input_key_read();
std::optional<KBCODE> input_key_peek();

/// Makes those three the keyboard's low-level routines.
void route_keyboard_through_events();

/// KBHITESC and KBFLUSH for a program that reads through this layer, which may have taken a key from the BIOS already.
bool input_hit_escape();
void input_flush_keys();

PointerState input_pointer_state();

/// The pointer's state if it has changed since the last call.
std::optional<PointerState> input_pointer_changed();

/// The button codes that have been dispatched, oldest first and each once, so that the quickest click is seen.
std::optional<int> input_next_buttons();

using EventHandler = std::function<void(const input_event&)>;

/// Install the handler of the events of type 3, 4 or 5, and return the previous one.
EventHandler input_hook_3(EventHandler handler);
EventHandler input_hook_4(EventHandler handler);
EventHandler input_hook_5(EventHandler handler);

} // namespace quastell
