// What the plot list and the drill settings share: saving and complaining about their files.
#pragma once

#include "postproc/session.h"

#include <string_view>

namespace quastell::nemet {

/// Leaves the message line up for a second, or until a key is pressed.
void pause_for_reading();

/// Shows the message and the file's name in the information window, and waits for a key.
void report_file_fault(plotout::Workbench& bench, int message, std::string_view name);

/// Asks whether to save under that name.
bool confirms_saving(plotout::Workbench& bench, std::string_view name);

/// Replaces a text file safely with what `write` puts out. A failure is reported.
void save_file(plotout::Workbench& bench, std::string_view name, FunctionRef<void(OutputFile&)> write);

} // namespace quastell::nemet
