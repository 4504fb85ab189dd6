// pnconfig, the editor of PELOR.SET, the setup file of the PCB programs.
#pragma once

#include "platform/process.h"
#include "setupedit/profile.h"

namespace quastell::setupedit::pnconfig {

extern const Profile profile;

int run(const platform::Arguments& arguments);

} // namespace quastell::setupedit::pnconfig
