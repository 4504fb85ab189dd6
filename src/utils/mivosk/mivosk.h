// mivosk sorts a netlist so that the nets with the most pins come first.
#pragma once

#include "platform/process.h"

namespace quastell::mivosk {

int run(const platform::Arguments& arguments);

} // namespace quastell::mivosk
