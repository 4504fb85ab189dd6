/*
 * Each call builds a `TextWriter` for its place and decides whether the text also goes to the
 * transcript. A format is split into the program's own pieces, in which codes and control
 * characters can act, and outside pieces, which are written literally; both feed the same writer,
 * so each continues where the last one stopped. The end position of transcribed text is kept
 * between calls to decide how the next text is set apart.
 */
#include "foundation/support/video/display.h"

#include "foundation/support/keyboard/bios_keys.h"
#include "foundation/support/video/marked_text.h"
#include "foundation/support/video/text_writer.h"
#include "platform/console.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell {
namespace {

/// Where the running text of a full-screen program last ended.
platform::PerProcess<ScreenPosition> end_of_running_text;

bool is_transcribed(const TextPlace& place) {
    const bool follows_cursor = place.row == at_cursor && place.column == at_cursor;
    return follows_cursor && (place.width >= no_field || !platform::is_full_screen());
}

/// Texts that stand apart on the screen must not run together in the transcript.
void separate_from_last_text(ScreenPosition start) {
    // With the last text ending at (4, 10), a start at (4, 14) adds one space, a start at (4, 3)
    // or (5, 10) ends the line, and (4, 10) adds nothing. After an end in column 0 no space is
    // added.
    const ScreenPosition end = *end_of_running_text;
    if (start.row != end.row || start.column < end.column)
        platform::end_transcript_line();
    else if (start.column > end.column && end.column > 0)
        platform::transcribe(" ");
}

void display_text(const TextPlace& place, FunctionRef<void(TextWriter&)> write) {
    const bool transcribed = is_transcribed(place);
    // The writer resolves `at_cursor` when it is built, so its position before writing is the true
    // start. The separator must go out before the text, and the end is taken after the field has
    // been filled.
    TextWriter writer(place, transcribed);
    if (transcribed && platform::is_full_screen())
        separate_from_last_text(writer.position());
    write(writer);
    writer.fill_field();
    if (transcribed)
        *end_of_running_text = writer.position();
}

} // namespace

bool display_formatted(const TextPlace& place, std::string_view format, FormatArguments arguments) {
    display_text(place, [&](TextWriter& writer) {
        for_each_piece(
            format, arguments, [&](std::string_view own) { writer.write(own); },
            [&](std::string_view outside) { writer.write_literal(outside); });
    });
    return KBBIOSHIT();
}

void display_literal(const TextPlace& place, std::string_view text) {
    display_text(place, [&](TextWriter& writer) { writer.write_literal(text); });
}

void _VDSPC(int row, int column, int count, int style, char character) {
    // One tab can take up to `tab_width` cells, so a field of just `count` cells could cut it
    // short. A count of 0 or less is left alone and writes nothing.
    const bool is_tab = character == '\t' && count > 0;
    const TextPlace place = {row, column, is_tab ? std::max(count, tab_width) : count, style};
    TextWriter(place, is_transcribed(place)).repeat(character, std::min(count, no_field));
}

void VDSPCHR(char character) {
    VDSPCN(1, character);
}

void VDSPCN(int count, char character) {
    VDSPCRCN(at_cursor, at_cursor, count, character);
}

void VDSPCRC(int row, int column, char character) {
    VDSPCRCN(row, column, 1, character);
}

void VDSPCRCN(int row, int column, int count, char character) {
    _VDSPC(row, column, count, current_style, character);
}

void _VDSPA(int row, int column, int count, int style) {
    // Changing attributes adds no text, so this is never transcribed.
    TextWriter({row, column, count, style}, false).restyle_field();
}

} // namespace quastell
