// The start, the actions and the end of a setup editor.
#pragma once

#include "setupedit/editor.h"

#include <functional>

namespace quastell::setupedit {

/// Starts the editor, reads the setup file, lets `options` do what the command line asks for, and runs the menus.
/// Gives the exit code.
int run_editor(const Profile& profile, const std::function<void(Editor&)>& options = {});

void perform(Editor& editor, const Deed& deed);

/// Asks for one driver of each kind.
void cfg_install_walk(Editor& editor);

/// Offers to save, and ends the program. Returns when the user would rather stay.
void cfg_quit(Editor& editor);

} // namespace quastell::setupedit
