// tolvar collects the shapes of design files, or the symbols of schematic files, as text in a classic library.
#pragma once

#include "platform/process.h"

namespace quastell::tolvar {

int run(const platform::Arguments& arguments);

} // namespace quastell::tolvar
