// The order of a run: its jobs or drill spans one after another, and the layers within each.
#pragma once

#include "postproc/drill/targets.h"
#include "postproc/run/run.h"

#include <optional>
#include <vector>

namespace quastell::nemet {

class JobSequence {
public:
    explicit JobSequence(Run& run);

    /// Makes the next job or span the run's current one. False when there is none, or the run has halted.
    bool job_used();

    /// Draws the current job or span; a printer has that done once for every band. False when the disk is full, which
    /// is reported and stops the run.
    bool run_job();

    /// Null unless a span is current.
    TargetPlot* targets() { return targets_ ? &*targets_ : nullptr; }

private:
    bool next_span();

    Run& run_;
    std::optional<TargetPlot> targets_;
    std::vector<plot_job> jobs_;
    std::size_t next_job_ = 0;
};

/// Keeps the open output file, unless the run has halted. A file that cannot be finished stops the run.
void close_output(Run& run);

/// Ends a run: says so when it is not complete, and deletes its unfinished file. Gives the code for `error_alert`.
int run_summary(Run& run);

} // namespace quastell::nemet
