// pkgcheck reports the syntax errors of package files.
#pragma once

#include "platform/process.h"

namespace quastell::pkgcheck {

int run(const platform::Arguments& arguments);

} // namespace quastell::pkgcheck
