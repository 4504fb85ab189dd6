// svcomp compiles the symbols of schematic files into a library of records, or collects the shapes of design files.
#pragma once

#include "platform/process.h"

namespace quastell::svcomp {

int run(const platform::Arguments& arguments);

} // namespace quastell::svcomp
