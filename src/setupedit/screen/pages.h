// The page window, which lists one group of parameters with their values.
#pragma once

#include "setupedit/editor.h"

#include <string>
#include <vector>

namespace quastell::setupedit {

using Rows = std::vector<setup_param>;

/// The window stays hidden until a page is shown.
void cfg_open_page_window(Editor& editor);

/// In table order.
Rows rows_of_group(const Editor& editor, int group);

/// One name for each pair of width and height on a page of sheets.
std::vector<std::string> sheet_names(const Editor& editor, int group);

/// Draws the current group and brings the page to the front.
void cfg_show_page(Editor& editor);

/// Makes the group the current one first.
void cfg_show_page(Editor& editor, int group);

/// Shows only the rows of these drivers.
void cfg_show_install(Editor& editor, std::span<const DriverPick> drivers);

void hide_page(Editor& editor);

} // namespace quastell::setupedit
