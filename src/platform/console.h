// What a program says, as opposed to the cells it paints.
//
// The transcript is all that a line program shows, and what any program writes when standard output is not a
// terminal. On a terminal, a full-screen program's last words are printed from it once the screen is given back.
// So the display routines pass their running text here, and dialogs their messages. The BIOS teletype service and
// writes to DOS handle 1 are transcribed by themselves.
#pragma once

#include <string_view>

namespace quastell::platform {

/// Running text in code page 437 or UTF-8. CR LF, LF CR and LF end a line and a tab stays a tab; every other control
/// byte is shown as its glyph.
void transcribe(std::string_view text);

/// Text from outside within the running text: no byte of it acts.
void transcribe_literal(std::string_view text);

/// A message on a line of its own, without the blanks around it. An empty one is left out.
void transcribe_message(std::string_view text);

/// Ends the line of the transcript, if one is begun.
void end_transcript_line();

/// Writes to DOS standard output, which is the screen at the cursor and the transcript.
void write_standard_output(std::string_view text);

/// Writes to standard error, after the screen is given back if the program has taken it over.
void write_standard_error(std::string_view text);

/// Whether the program was started as a full-screen one.
bool is_full_screen();

} // namespace quastell::platform
