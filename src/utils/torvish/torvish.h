// torvish, the menu shell: it turns a choice from its menus into a batch file, and ends.
#pragma once

#include "platform/process.h"

namespace quastell::torvish {

int run(const platform::Arguments& arguments);

} // namespace quastell::torvish
