// Rows of the status window. A painter begins with `begin_status_page` and adds the rows it has.
#pragma once

#include "plotout/console/workbench.h"

#include <string_view>

namespace quastell::plotout {

/// Clears the window and centres the message in row 0.
void begin_status_page(Workbench& bench, int title);

/// A message as a label, a colon and the value.
void paint_status_row(Workbench& bench, int row, int label, std::string_view value);

/// Rows 1 to 3.
void paint_device_rows(Workbench& bench);

/// Rows 5 and 6: the design and the output path.
void paint_file_rows(Workbench& bench);

/// Row 9.
void paint_compression_row(Workbench& bench);

/// The message for a switch that is on, or off.
std::string on_or_off(Workbench& bench, bool on);

} // namespace quastell::plotout
