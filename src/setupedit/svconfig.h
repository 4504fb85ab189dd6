// svconfig, the editor of SCAVO.SET, the setup file of the schematic programs.
#pragma once

#include "platform/process.h"
#include "setupedit/profile.h"

namespace quastell::setupedit::svconfig {

extern const Profile profile;

int run(const platform::Arguments& arguments);

} // namespace quastell::setupedit::svconfig
