// nemet, the PCB post-processor: films, drill files, pen plots, DXF drawings and prints from a board's plot file.
#pragma once

#include "platform/process.h"

namespace quastell::nemet {

int run(const platform::Arguments& arguments);

} // namespace quastell::nemet
