// The first step of both the drill files and the drill targets: reading the holes of the open design.
#pragma once

#include "postproc/drill/drill_plan.h"
#include "postproc/session.h"

#include <optional>
#include <vector>

namespace quastell::nemet {

struct DrillPlan {
    DrillGroups groups;
    std::vector<DrillSpan> spans;
};

/// Nothing when the section is incomplete or has a number outside its table, which is reported.
std::optional<DrillPlan> drill_sizes(Session& session, const PadSection& pads);

} // namespace quastell::nemet
