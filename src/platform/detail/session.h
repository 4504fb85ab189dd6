// What the parts of the platform layer tell each other about the running program.
#pragma once

#include "platform/machine.h"

#include <cstdint>
#include <optional>

namespace quastell::platform::detail {

Display display();

/// Brings the terminal up to date before the program sleeps.
void show_screen();
/// The same for a program that is busy, at the pace of the eye.
void show_screen_if_due();
/// Leaves the program time to finish the picture that new input will start.
void postpone_screen();

/// The user has answered, so what was said before is no longer the program's last words.
void note_user_answer();
/// Gives the terminal back and prints the last words.
void finish_console(bool failed);

std::optional<MouseReport> take_mouse_report();

} // namespace quastell::platform::detail
