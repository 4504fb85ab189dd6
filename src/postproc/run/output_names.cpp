/*
 * Names and opens the output files of a run, one call for each file.
 */
#include "postproc/run/output_names.h"

#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/jobs/plot_list.h"

namespace quastell::nemet {

OutputNames OutputNames::prepare_out_name(plotout::Workbench& bench, OutputKind kind, JobMode mode) {
    return {bench, kind, mode == JobMode::drill_targets ? job_count : 0};
}

void OutputNames::next_out_name() {
    const char letter = static_cast<char>(kind_);
    // With kind 'p' and number 0 this gives ".p0", then ".p1"; DXF takes the other branch, so its
    // zero letter is never formatted and the number stays.
    name_ = bench_.output_name(kind_ == OutputKind::dxf ? ".dxf" : STRFMT(".%c%d", letter, next_number_++));
}

bool OutputNames::open_next() {
    next_out_name();
    if (!bench_.output.open_out_file(name_))
        return false;
    VDSPSTR("\n\n\r %s %s\n\n\r", bench_.msg_get(msg::output_goes_to), name_);
    return true;
}

} // namespace quastell::nemet
