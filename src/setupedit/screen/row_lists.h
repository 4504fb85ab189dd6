// The pages whose rows are chosen from a list. Each shows its page, edits row after row until Esc, and hides it.
#pragma once

#include "setupedit/editor.h"

namespace quastell::setupedit {

void cfg_edit_layer_colours(Editor& editor, const LayerColourList& list);
void cfg_edit_colours(Editor& editor, const ColourList& list);

/// A name that is left empty is asked for again with the files of the library directory.
void cfg_edit_libraries(Editor& editor, const LibraryList& list);

void cfg_edit_sheets(Editor& editor, const SheetList& list);

} // namespace quastell::setupedit
