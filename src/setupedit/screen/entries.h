// The edits that are asked for on the message line. Esc leaves the value alone, and a value that is refused is
// asked for again with the reason at the end of the line.
#pragma once

#include "setupedit/editor.h"

namespace quastell::setupedit {

void cfg_toggle(Editor& editor, const Toggle& toggle);
void cfg_edit_text(Editor& editor, const TextEntry& entry);

/// Takes only a directory that exists, and stores it with a separator at its end.
void cfg_edit_path(Editor& editor, const DirectoryEntry& entry);

void cfg_edit_number(Editor& editor, const NumberEntry& entry);

/// The number is offered and entered in the unit of `custom`.
void cfg_edit_stepped(Editor& editor, std::string_view name, const CustomNumber& custom);

} // namespace quastell::setupedit
