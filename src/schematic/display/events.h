// The event queue and the input layer under the names that the schematic side knows them by.
#pragma once

#include "foundation/ui/input/input_layer.h"

namespace quastell::schematic {

// Gives existing event and input functions a second set of names by binding references to them. No
// wrapper runs, so calls reach the same functions and the same queue; default arguments, however,
// do not carry over to a call through a reference.
inline constexpr auto& evq_post = event_post;
// Bound to event_drop; event_get is reached through evq_get.
inline constexpr auto& evq_take = event_drop;
inline constexpr auto& evq_peek = event_peek;
inline constexpr auto& evq_get = event_get;

inline constexpr auto& evq_set_read_mask = event_set_read_mask;
inline constexpr auto& evq_set_post_mask = event_set_post_mask;
inline constexpr auto& evq_set_masks = event_set_masks;
inline constexpr auto& evq_read_mask = event_read_mask;
inline constexpr auto& evq_post_mask = event_post_mask;

inline constexpr auto& evq_poll_keyboard = input_poll_keyboard;
inline constexpr auto& evq_poll_pointer = input_poll_pointer;
inline constexpr auto& evq_poll = input_poll;
inline constexpr auto& evq_dispatch = input_dispatch;

inline constexpr auto& evq_key_ready = input_key_ready;
inline constexpr auto& evq_key_read = input_key_read;
inline constexpr auto& evq_key_peek = input_key_peek;

inline constexpr auto& ptr_state = input_pointer_state;
// Reports through input_pointer_changed, unlike ptr_state above.
inline constexpr auto& ptr_get = input_pointer_changed;
// The name without a number is hook 3; the next two carry their own numbers.
inline constexpr auto& ptr_set_hook = input_hook_3;
inline constexpr auto& ptr_set_hook_4 = input_hook_4;
inline constexpr auto& ptr_set_hook_5 = input_hook_5;

} // namespace quastell::schematic
