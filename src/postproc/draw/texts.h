// The texts of a design.
#pragma once

#include "postproc/run/run.h"

namespace quastell::nemet {

/// Plots a text of that section in the run's `text_size`, if the job wants texts of its kind there.
void plot_board_text(Run& run, const BoardText& text, int section_number, int colour);

} // namespace quastell::nemet
