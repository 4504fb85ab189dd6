/*
 * A writer carries the position and the number of cells left through a text. `write` splits the
 * text at carets, `_VDSPRUN` splits what lies between at control characters, and the remaining
 * stretches and repeats reach `put_cells`, which hands runs to the display target. Transcription
 * happens along the way, after cutting to the cells left, so the transcript gets no text that the
 * field cuts off. The attribute is read for each run, so a highlight code affects what follows it.
 */
#include "foundation/support/video/text_writer.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "platform/console.h"

#include <algorithm>
#include <string>

namespace quastell {
namespace {

/// A display target takes its count modulo 256.
constexpr int longest_run = 255;

constexpr char code_mark = '^';

struct HighlightCode {
    char letter;
    int bit;
};

constexpr HighlightCode highlight_codes[] = {
    {'B', style_blink}, {'H', style_bright}, {'R', style_reverse}, {'U', style_underline}};

} // namespace

// A negative width becomes a field of no cells. Whether there is a field is judged by the width as
// given, and decides if the rest is filled with blanks.
TextWriter::TextWriter(const TextPlace& place, bool transcribed)
    : style_(place.style),
      position_(resolve_position(place.row, place.column)),
      remaining_(std::clamp(place.width, 0, no_field)),
      in_field_(place.width < no_field),
      keeps_attributes_(place.style == keep_attributes),
      transcribed_(transcribed) {}

void TextWriter::write(std::string_view text) {
    while ((style_bits_ & style_no_codes) == 0) {
        const std::size_t mark = text.find(code_mark);
        if (mark == std::string_view::npos)
            break;
        // Text before the caret is written first, while the old highlight still holds: "a^Hb"
        // writes "a", toggles bright, then writes "b". A caret at the very end is dropped.
        _VDSPRUN(text.substr(0, mark));
        if (mark + 1 == text.size())
            return;
        act_on_code(text[mark + 1]);
        text.remove_prefix(mark + 2);
    }
    _VDSPRUN(text);
}

void TextWriter::write_literal(std::string_view text) {
    text = text.substr(0, to_size(remaining_));
    if (transcribed_ && !text.empty())
        platform::transcribe_literal(text);
    const DisplayKind kind = keeps_attributes_ ? DisplayKind::text_keep_attribute : DisplayKind::text;
    // A run holds at most 255 cells, so 600 characters go out as 255, 255 and 90.
    while (!text.empty())
        text.remove_prefix(to_size(put_cells(kind, text.substr(0, longest_run), to_int(text.size()))));
}

void TextWriter::repeat(char character, int count) {
    // Once the field is full, control characters no longer act either.
    if (remaining_ == 0)
        return;
    if (is_control(character))
        _VDSPCTL(character, count);
    else
        put_repeated(character, count);
}

void TextWriter::restyle_field() {
    while (remaining_ > 0)
        put_cells(DisplayKind::attribute_only, {}, remaining_);
}

void TextWriter::fill_field() {
    // Without a field, `remaining_` is only a large limit and must not be padded out.
    if (in_field_)
        put_repeated(' ', remaining_);
}

void TextWriter::_VDSPRUN(std::string_view text) {
    while (!text.empty()) {
        const auto control = std::ranges::find_if(text, [this](char character) { return is_control(character); });
        write_literal({text.begin(), control});
        if (control == text.end())
            return;
        repeat(*control, 1);
        text = {control + 1, text.end()};
    }
}

/// What follows a caret toggles a highlight, or else stands for itself.
void TextWriter::act_on_code(char code) {
    // Letters match in either case. Other characters go through `_VDSPRUN`, so "^^" writes one
    // caret and a control character after a caret still acts.
    const auto* highlight = std::ranges::find(highlight_codes, to_upper(code), &HighlightCode::letter);
    if (highlight != std::end(highlight_codes))
        VSTTOGATTR(highlight->bit);
    else
        _VDSPRUN({&code, 1});
}

void TextWriter::_VDSPCTL(char control, int count) {
    switch (control) {
    case '\a':
        for (int beep = 0; beep < count; ++beep)
            SYBEEP();
        break;
    case '\b':
        // Moving back does not raise `remaining_`: a field limits the cells written, not the
        // distance from its start.
        move_to({.row = position_.row, .column = std::max(position_.column - count, 0)});
        break;
    case '\t':
        // The count is ignored and one stop is advanced. From a column already on a stop this
        // gives a full `tab_width` of blanks.
        put_repeated(' ', tab_width - position_.column % tab_width);
        break;
    case '\n':
        if (transcribed_)
            platform::transcribe(std::string(to_size(count), '\n'));
        move_down(count);
        break;
    case '\r':
        if (transcribed_)
            platform::transcribe("\r");
        move_to({.row = position_.row, .column = 0});
        break;
    default:
        // Other codes in the control range, such as 0x0B and 0x0C, have no action and appear as
        // glyphs.
        put_repeated(control, count);
    }
}

void TextWriter::move_down(int lines) {
    const int last_row = VIDNROWS() - 1;
    const int row = position_.row + lines;
    // On 25 rows, going down 3 from row 23 aims at row 26: the screen scrolls by 2 and the
    // position ends on row 24. The column is kept, since a line feed does not return to column 0.
    if (row > last_row)
        VIDSCROLL(row - last_row);
    move_to({.row = std::min(row, last_row), .column = position_.column});
}

void TextWriter::move_to(ScreenPosition position) {
    position_ = position;
    VIDSETLOC(position.row, position.column);
}

void TextWriter::put_repeated(char character, int count) {
    count = std::min(count, remaining_);
    if (transcribed_ && count > 0)
        platform::transcribe_literal(std::string(to_size(count), character));
    const DisplayKind kind = keeps_attributes_ ? DisplayKind::repeat_keep_attribute : DisplayKind::repeat;
    while (count > 0)
        count -= put_cells(kind, {&character, 1}, count);
}

/// Hands the target as many of the cells as one run holds, and returns that number.
int TextWriter::put_cells(DisplayKind kind, std::string_view data, int count) {
    // Callers may pass the whole rest as the count and loop on the number returned. The column
    // simply grows; nothing here wraps to the next row.
    count = std::min(count, longest_run);
    display_cells({kind, position_.row, position_.column, count, data, _VDSPATTR()});
    position_.column += count;
    remaining_ -= count;
    return count;
}

bool TextWriter::is_control(char character) const {
    // The range is 1 to 13, so a null character and codes from 14 up are printed as glyphs.
    return (style_bits_ & style_raw) == 0 && character >= '\x01' && character <= '\r';
}

} // namespace quastell
