// Pages through a text file in the active window, showing the text as it stands.
#pragma once

#include <string_view>

namespace quastell {

/// Shows so many rows and columns of the file from the window's top left corner, until Esc.
/// False when the file does not open.
bool view_file(std::string_view file_name, int rows, int width);
bool view_text(std::string_view file_name, int rows, int width);

} // namespace quastell
