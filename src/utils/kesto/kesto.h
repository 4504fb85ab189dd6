// kesto sends files byte for byte to a parallel printer.
#pragma once

#include "platform/process.h"

namespace quastell::kesto {

int run(const platform::Arguments& arguments);

} // namespace quastell::kesto
