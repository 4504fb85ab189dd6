// drell gives the components of a placement file the shapes that the package files name for them.
#pragma once

#include "platform/process.h"

namespace quastell::drell {

int run(const platform::Arguments& arguments);

} // namespace quastell::drell
