// Finding the sub-sheets of a sheet. They are read from its model, so a sheet that is up to date need not be loaded.
#pragma once

#include "foundation/support/files/input_file.h"
#include "vdx/file_queue.h"

namespace quastell::vdx {

/// Reads the symbol description list at the file's position, and queues the first FILE of each symbol in upper case.
void queue_subsheets(InputFile& model, FileQueue& queue);

} // namespace quastell::vdx
