// The state of one call of the display routines: where the next cell goes and how much of the field is left.
#pragma once

#include "foundation/support/video/display.h"

#include <string_view>

namespace quastell {

constexpr int tab_width = 8;

/// Keeps the style of its place current for as long as it lives.
class TextWriter {
public:
    /// With `transcribed`, what it shows also goes to the transcript.
    TextWriter(const TextPlace& place, bool transcribed);

    /// The program's own text: ^ codes and control characters act as far as the style lets them.
    void write(std::string_view text);

    /// Every byte is shown as its glyph.
    void write_literal(std::string_view text);

    /// A character `count` times; a control character acts.
    void repeat(char character, int count);

    /// Gives the rest of the field the attribute of the style.
    void restyle_field();

    /// Fills the rest of the field, if there is one, with blanks.
    void fill_field();

    ScreenPosition position() const { return position_; }

private:
    /// Writes a text in which only control characters act.
    void _VDSPRUN(std::string_view text);
    void act_on_code(char code);
    /// Acts on a control character.
    void _VDSPCTL(char control, int count);
    void move_down(int lines);
    void move_to(ScreenPosition position);
    void put_repeated(char character, int count);
    int put_cells(DisplayKind kind, std::string_view data, int count);
    bool is_control(char character) const;

    ScopedStyle style_;
    int style_bits_ = VSTATTR();
    ScreenPosition position_;
    int remaining_;
    bool in_field_;
    bool keeps_attributes_;
    bool transcribed_;
};

} // namespace quastell
