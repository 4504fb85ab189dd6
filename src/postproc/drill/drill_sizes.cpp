/*
 * Turns a pad section into drill groups and spans once three checks have passed in turn: that it
 * was read to its end, that its values are good and that its via types fit the stack. The first
 * failure gives a message and no plan.
 */
#include "postproc/drill/drill_sizes.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"

namespace quastell::nemet {

std::optional<DrillPlan> drill_sizes(Session& session, const PadSection& pads) {
    const ipf_tech& tech = session.design.tech();
    if (pads.end == PadSectionEnd::end_of_file)
        VDSPSTR("\n\r***  %s  ***\n\r", session.bench.msg_get(msg::plot_file_ends_early));
    else if (pads.end != PadSectionEnd::complete)
        report_bad_value(pads, session.bench.dialogs);
    else if (const std::optional<int> type = via_type_outside_stack(pads, tech))
        VDSPSTR("\r\n%s: %d\r\n", session.bench.msg_get(msg::via_outside_stack), *type);
    else
        return DrillPlan{DrillGroups(pads, tech), drill_spans(pads, tech)};
    return std::nullopt;
}

} // namespace quastell::nemet
