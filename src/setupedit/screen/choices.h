// The edits that choose one value from a list. Esc leaves the value alone.
#pragma once

#include "foundation/ui/dialogs/file_chooser.h"
#include "foundation/ui/widgets/pick_list.h"
#include "setupedit/editor.h"

namespace quastell::setupedit {

constexpr FileListPlace file_list_place{.height = 15};

/// A window for a list, in the place where the menus are.
Window open_list_window(int rows, int columns);

/// Whether a list was ended on an item by any key but Esc.
bool is_chosen(DialogResult result);

void cfg_edit_colour(Editor& editor, const ColourChoice& choice);

/// Here Esc ends the switching, and the set is stored.
void cfg_edit_layer_set(Editor& editor, const LayerSetChoice& choice);

void cfg_edit_choice(Editor& editor, const ChoiceList& list);
void cfg_edit_font(Editor& editor, const FontChoice& choice);
void cfg_pick_driver(Editor& editor, const DriverPick& driver);

} // namespace quastell::setupedit
