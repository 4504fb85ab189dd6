// vdx, the netlist model generator: brings the models in a hierarchy of schematic files up to date.
#pragma once

#include "platform/process.h"

namespace quastell::vdx {

int run(const platform::Arguments& arguments);

} // namespace quastell::vdx
