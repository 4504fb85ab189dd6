// The screen of scvipf: a banner with a message box of one line, and a line of progress at the top.
#pragma once

#include <string_view>

namespace quastell::scvipf {

/// The banner is monochrome when that is asked for, and on a monochrome display.
void show_banner(bool monochrome);

/// A message in the box, which holds its first 60 characters; the transcript gets all of it.
void show_status(std::string_view message);

/// In the box only, for a message that is going to be told in full later.
void paint_status(std::string_view message);

/// A pause of two seconds.
void let_message_be_read();

void show_progress(int colour);
void clear_progress();

void show_internal_problem(int number);

/// Leaves the cursor, the style and the bottom rows ready for whatever writes next.
void restore_screen();

} // namespace quastell::scvipf
