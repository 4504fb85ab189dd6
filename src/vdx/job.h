// One run of vdx: what the user asked for, the sheets still to do, and how it has gone so far.
#pragma once

#include "foundation/support/core/errors.h"
#include "vdx/file_queue.h"

namespace quastell::vdx {

struct Job {
    bool quiet = false;
    bool verbose = false;
    FileQueue queue;

    /// No further name is taken, and the run has failed.
    bool stop_flag = false;
    /// A sheet has not got its model. The others still get theirs, but the run has failed.
    bool sheet_failed = false;
};

/// Ends the program from any depth. Queue, font, pools and a half-written file go with their owners.
[[noreturn]] inline void vdx_exit(int code) {
    SYEXIT(code);
}

} // namespace quastell::vdx
