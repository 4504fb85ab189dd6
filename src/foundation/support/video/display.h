// Formatted text on the screen. This header brings the whole video layer with it.
//
// In a format, ^B, ^H, ^R and ^U toggle blink, bright, reverse and the underline colour, ^^ is a caret, and bell,
// backspace, tab, LF and CR act. What %s and %c insert is outside text and is shown as it is, unless the argument is
// wrapped in `Markup`. The bits style_raw, style_no_codes and style_no_format switch these things off.
//
// Text written at the cursor and in no field (VDSPSTR, VDSPSA) is what the program says: it also goes to the
// transcript, which is all that a redirected run shows. Text at a position or in a field is painting and does not.
// A line program has no screen to paint on, so all that it writes at the cursor is transcribed.
#pragma once

#include "foundation/support/text/format_argument.h"
#include "foundation/support/video/bios_video.h"
#include "foundation/support/video/boxes.h"
#include "foundation/support/video/display_target.h"
#include "foundation/support/video/standard_output.h"
#include "foundation/support/video/styles.h"

#include <string_view>

namespace quastell {

/// In place of a style slot: the current style.
constexpr int current_style = -2;

/// In place of a style slot: the cells keep the attributes they have.
constexpr int keep_attributes = -1;

/// In place of a width. Text in a field is cut to it, and filled up with blanks.
constexpr int no_field = 0x7FFF;

/// Where a text goes and how it looks.
struct TextPlace {
    int row = at_cursor;
    int column = at_cursor;
    int width = no_field;
    int style = current_style;
};

/// What all the routines below come to. Like them, it tells whether a key waits, so that a listing can stop.
bool display_formatted(const TextPlace& place, std::string_view format, FormatArguments arguments);

/// Shows a text as it is, whatever the bits of the style.
void display_literal(const TextPlace& place, std::string_view text);

template <class... Arguments>
bool _VDSPS(int row, int column, int width, int style, std::string_view format, const Arguments&... arguments) {
    return display_formatted({row, column, width, style}, format, pack_arguments(arguments...));
}

/// At the cursor.
inline bool VDSPSTRP(std::string_view format, FormatArguments arguments) {
    return display_formatted({}, format, arguments);
}

template <class... Arguments>
bool VDSPSTR(std::string_view format, const Arguments&... arguments) {
    return VDSPSTRP(format, pack_arguments(arguments...));
}

/// At the cursor, in a style.
template <class... Arguments>
bool VDSPSA(int style, std::string_view format, const Arguments&... arguments) {
    return _VDSPS(at_cursor, at_cursor, no_field, style, format, arguments...);
}

/// At the cursor, in a field.
inline bool VDSPSNP(int width, std::string_view format, FormatArguments arguments) {
    return display_formatted({.width = width}, format, arguments);
}

template <class... Arguments>
bool VDSPSN(int width, std::string_view format, const Arguments&... arguments) {
    return VDSPSNP(width, format, pack_arguments(arguments...));
}

/// At a position.
template <class... Arguments>
bool VDSPSRC(int row, int column, std::string_view format, const Arguments&... arguments) {
    return _VDSPS(row, column, no_field, current_style, format, arguments...);
}

/// At a position, in a style.
template <class... Arguments>
bool VDSPSRCA(int row, int column, int style, std::string_view format, const Arguments&... arguments) {
    return _VDSPS(row, column, no_field, style, format, arguments...);
}

/// At a position, in a field.
template <class... Arguments>
bool VDSPSRCN(int row, int column, int width, std::string_view format, const Arguments&... arguments) {
    return _VDSPS(row, column, width, current_style, format, arguments...);
}

/// Writes a character of the program's own `count` times. A control character acts, unless the style is raw.
void _VDSPC(int row, int column, int count, int style, char character);

void VDSPCHR(char character);
void VDSPCN(int count, char character);
void VDSPCRC(int row, int column, char character);
void VDSPCRCN(int row, int column, int count, char character);

/// Gives `count` cells the attribute of a style and keeps their characters.
void _VDSPA(int row, int column, int count, int style);

} // namespace quastell
