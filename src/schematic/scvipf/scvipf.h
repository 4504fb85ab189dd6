// scvipf: turns the schematics that have changed into intermediate plot files.
#pragma once

#include "platform/process.h"

namespace quastell::scvipf {

int run(const platform::Arguments& arguments);

} // namespace quastell::scvipf
