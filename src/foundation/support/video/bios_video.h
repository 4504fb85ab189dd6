// Cursor, mode, scrolling and clearing. Every call goes through INT 10h, so while the window system runs,
// "the screen" is the active window.
#pragma once

namespace quastell {

/// In place of a row or a column: the one the cursor is in.
constexpr int at_cursor = -1;

struct ScreenPosition {
    int row = 0;
    int column = 0;

    bool operator==(const ScreenPosition&) const = default;
};

ScreenPosition VIDGETLOC();
void VIDSETLOC(int row, int column);

/// The position with the cursor's row or column in place of `at_cursor`.
ScreenPosition resolve_position(int row, int column);

constexpr int monochrome_video_mode = 7;

int VIDGETMODE();
void VIDSETMODE(int mode);

int VIDNCOLS();
int VIDNROWS();

/// The video page that these routines use. Setting it also shows it.
int VIDPAGE();
void _VIDSETPAGE(int page);

/// Scrolls a rectangle up by so many lines, or down for a negative count, filling with the display attribute.
/// A count of 0, or one beyond the height, clears the rectangle.
void VIDAREASCROLL(int row, int column, int height, int width, int lines);
void VIDSCROLL(int lines);

/// Clears the screen and puts the cursor in the top left corner.
void VIDCLS();

/// Blanks, in the current style: a whole row; the rest of the cursor's row; the rest of the screen.
/// The cursor is left on the first cell that was cleared.
void VIDCLRLINE(int row);
void VIDCLREOL();
void VIDCLREOS();

void VIDNEWLINE();

enum class CursorType { hidden = 0, thin = 1, normal = 2, half_block = 3, block = 4, dash = 5 };

/// Sets the shape of the cursor and returns the previous type. The type counts modulo 6.
CursorType VIDSETCSR(CursorType type);

/// Chooses what bit 7 of an attribute means in the colour modes: a bright background, or blinking.
void VIDSETINTENS(bool bright_backgrounds);

} // namespace quastell
