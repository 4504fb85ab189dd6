#include "foundation/support/keyboard/background_tasks.h"

#include "foundation/support/keyboard/hook.h"
#include "platform/keyboard.h"
#include "platform/process.h"

#include <array>

namespace quastell {
namespace {

using Task = Hook<void()>;
using TaskTable = std::array<Task, background_task_slots>;

struct Tasks {
    TaskTable system;
    TaskTable user;
};

platform::PerProcess<Tasks> tasks;

bool is_slot(int slot) {
    return slot >= 0 && slot < background_task_slots;
}

void run(const Task& task) {
    if (task)
        task();
}

/// Runs the tasks of a table for as long as nothing is ready, and tells whether something is afterwards.
bool run_until(FunctionRef<bool()> ready, const TaskTable& table) {
    for (const Task& task : table)
        if (task && !ready())
            run(task);
    return ready();
}

} // namespace

BackgroundTask KBSETBGD(int slot, BackgroundTask task) {
    if (!is_slot(slot))
        return {};
    Task& installed = tasks->user[slot];
    BackgroundTask previous = installed.install(std::move(task));
    // Two rounds let the new task and the others each see what the other side did.
    for (int round = 0; round < 2 && installed; ++round) {
        installed();
        _KBBGDALL();
    }
    return previous;
}

BackgroundTask KBSETSYSBGD(int slot, BackgroundTask task) {
    return is_slot(slot) ? tasks->system[slot].install(std::move(task)) : BackgroundTask();
}

void _KBBGDALL() {
    for (const Task& task : tasks->system)
        run(task);
    for (const Task& task : tasks->user)
        run(task);
}

void _KBBGD(FunctionRef<bool()> ready) {
    platform::InputWait wait;
    while (!ready() && !run_until(ready, tasks->system) && !run_until(ready, tasks->user))
        wait.idle();
}

} // namespace quastell
