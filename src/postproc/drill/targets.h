// Drill targets: a plot for each drill span with a symbol on every hole, and a table of the symbols.
#pragma once

#include "postproc/drill/drill_sizes.h"
#include "postproc/drill/target_shapes.h"
#include "postproc/run/run.h"

#include <optional>
#include <string>

namespace quastell::nemet {

class TargetPlot {
public:
    /// Counts the drill sizes. Halts the run when the pad section is missing or faulty.
    explicit TargetPlot(Run& run);

    /// Goes on to the next span that has holes. False when there is none.
    bool next_drill_span();
    via_span current_span() const { return span().positions; }

    /// The targets of the current span and, except on a printer, their legend.
    void plot_targets();

    // For the table that a printer puts below the page.

    int group_count() const { return plan_.groups.count(); }
    void draw_drill_targets(int group, Point centre);
    std::string drill_size_text(int group) const;

private:
    const DrillSpan& span() const { return plan_.spans[spans_begun_ - 1]; }
    std::string layer_name() const;

    /// Reads them for the first target of the run. False when that fails, which stops the run.
    bool load_shapes();

    void plot_drill_target(const PadRecord& record);
    void draw_target_shape(const TargetShape& shape, Point centre);
    void drill_legend();

    Run& run_;
    const PadSection* pads_;
    DrillPlan plan_;
    std::size_t spans_begun_ = 0;
    std::optional<TargetShapes> shapes_;
};

} // namespace quastell::nemet
