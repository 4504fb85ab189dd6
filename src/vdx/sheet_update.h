// Bringing the model of one sheet up to date. The file is someone's only copy of a drawing, so it is never written
// in place: it is replaced by one that has both stamp and model, or stays as it is.
#pragma once

#include "schematic/model/sheet.h"
#include "vdx/job.h"

namespace quastell::vdx {

/// Updates the named file if need be, loading it into `sheet`, and queues its sub-sheets. What goes wrong is reported
/// and noted in the job.
void process_sch(Job& job, schematic::Sheet& sheet, const file_node& entry);

} // namespace quastell::vdx
