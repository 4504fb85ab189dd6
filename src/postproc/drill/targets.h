// Drill targets: a plot for each drill span with a symbol on every hole, and a table of the symbols.
#pragma once

#include "postproc/run/run.h"

#include <string>

namespace quastell::nemet {

class TargetPlot {
public:
    /// Counts the drill sizes. Halts the run when the pad section is missing or faulty.
    explicit TargetPlot(Run& run);

    /// Goes on to the next span that has holes. False when there is none.
    bool next_drill_span();
    via_span current_span() const;

    /// The targets of the current span and, except on a printer, their legend.
    void plot_targets();

    // For the table that a printer puts below the page.

    int group_count() const;
    void draw_group_target(int group, Point centre);
    std::string drill_size_text(int group) const;
};

} // namespace quastell::nemet
