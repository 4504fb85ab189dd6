/*
 * Hands out sheet names in the order they came, while `seen_` keeps those already popped, so that
 * a sheet naming itself or its parent is not queued again.
 */
#include "vdx/file_queue.h"

#include "foundation/support/video/standard_output.h"
#include "vdx/job.h"

#include <cstdlib>
#include <new>

namespace quastell::vdx {

void FileQueue::queue_file(std::string_view name, NamedBy named_by) {
    if (!queue_is_new(name)) {
        VDSPSSTD("\r\n   Filename '%s' occurs more than once!", name);
        VDSPSSTD("\r\n   Will be processed one time only");
        return;
    }
    try {
        seen_.emplace(name);
        waiting_.push({std::string(name), named_by});
    } catch (const std::bad_alloc&) {
        // The name may be in `seen_` but not in `waiting_` by now; ending the program keeps that
        // state from being used.
        VDSPSSTD("\r\nMemory allocation error !!");
        vdx_exit(EXIT_FAILURE);
    }
}

std::optional<file_node> FileQueue::queue_pop() {
    if (waiting_.empty())
        return std::nullopt;
    // Moved out first, because `pop` destroys the front entry.
    file_node next = std::move(waiting_.front());
    waiting_.pop();
    return next;
}

} // namespace quastell::vdx
