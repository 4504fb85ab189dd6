// Work that goes on while the program waits for a key. There are no threads: a task is a plain call from inside the
// wait, must return promptly, and must not wait for a key itself.
//
// Between rounds of tasks a wait sleeps until the keyboard or the mouse stirs.
#pragma once

#include "foundation/support/core/function_ref.h"

#include <functional>

namespace quastell {

using BackgroundTask = std::function<void()>;

/// There are this many slots for system tasks, and as many for user tasks.
constexpr int background_task_slots = 10;

/// Installs a user task (an empty one removes it), runs it at once, and returns the previous task of the slot.
/// A slot outside the table stores nothing.
BackgroundTask KBSETBGD(int slot, BackgroundTask task);

/// Installs a system task and returns the previous task of the slot.
BackgroundTask KBSETSYSBGD(int slot, BackgroundTask task);

/// Runs every task once: the system tasks, then the user tasks.
void _KBBGDALL();

/// Runs the tasks until `ready` reports. This is a wait without a time limit.
void _KBBGD(FunctionRef<bool()> ready);

} // namespace quastell
