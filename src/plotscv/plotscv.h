// plotscv, the schematic plot program: pen plots, photoplots and prints from the plot files that scvipf makes.
#pragma once

#include "platform/process.h"

namespace quastell::plotscv {

int run(const platform::Arguments& arguments);

} // namespace quastell::plotscv
