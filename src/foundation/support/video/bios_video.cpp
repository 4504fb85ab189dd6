/*
 * Cursor, mode, scroll and clear requests become calls of `call_video`, with rows, columns and
 * counts packed into registers and the answers unpacked from them. Only the page and the cursor
 * type are remembered, per process; the cursor position, the mode and the screen size are asked
 * for afresh each time. Clearing the rest of a row or of the screen goes through `VDSPCRCN`, which
 * moves the cursor, so those routines read the position first and put it back last.
 */
#include "foundation/support/video/bios_video.h"

#include "foundation/support/video/display.h"
#include "foundation/support/video/video_service.h"
#include "platform/process.h"

#include <cstdlib>
#include <utility>

namespace quastell {
namespace {

constexpr int bios_rows = 25;
constexpr int plain_attribute = 0x07;

/// Start line * 256 + end line.
struct CursorShape {
    int colour;
    int monochrome;
};

constexpr CursorShape cursor_shapes[] = {
    {0x2000, 0x2000}, {0x0707, 0x0D0D}, {0x0607, 0x0C0D}, {0x0307, 0x090D}, {0x0007, 0x000D}, {0x0405, 0x0608},
};

struct VideoState {
    int page = 0;
    CursorType cursor_type = CursorType::hidden;
};

platform::PerProcess<VideoState> video;

bool is_monochrome() {
    return VIDGETMODE() == monochrome_video_mode;
}

void blank_rest_of_row(ScreenPosition start) {
    VDSPCRCN(start.row, start.column, VIDNCOLS() - start.column, ' ');
}

} // namespace

ScreenPosition VIDGETLOC() {
    const REGSET answer = call_video(VideoFunction::get_cursor, {.bh = video->page});
    return {.row = high_byte(answer.dx), .column = low_byte(answer.dx)};
}

ScreenPosition resolve_position(int row, int column) {
    // Two explicit coordinates need no call for the cursor. Otherwise only the missing one is
    // filled in: (at_cursor, 0) with the cursor at (5, 12) gives (5, 0).
    if (row != at_cursor && column != at_cursor)
        return {row, column};
    const ScreenPosition cursor = VIDGETLOC();
    return {.row = row == at_cursor ? cursor.row : row, .column = column == at_cursor ? cursor.column : column};
}

void VIDSETLOC(int row, int column) {
    const ScreenPosition position = resolve_position(row, column);
    call_video(VideoFunction::set_cursor, {.bh = video->page, .dx = position_word(position.row, position.column)});
}

int VIDGETMODE() {
    return low_byte(call_video(VideoFunction::get_state).ax);
}

void VIDSETMODE(int mode) {
    call_video(VideoFunction::set_mode, {.al = mode});
}

int VIDNCOLS() {
    return high_byte(call_video(VideoFunction::get_state).ax);
}

int VIDNROWS() {
    // The BIOS leaves CX alone; the window system answers in it.
    return call_video(VideoFunction::get_state, {.cx = bios_rows}).cx;
}

int VIDPAGE() {
    return video->page;
}

void _VIDSETPAGE(int page) {
    video->page = page;
    call_video(VideoFunction::select_page, {.al = page});
}

void VIDAREASCROLL(int row, int column, int height, int width, int lines) {
    // An empty rectangle would put the bottom right corner above or left of the top left one.
    if (height <= 0 || width <= 0)
        return;
    // The service clears the whole rectangle for a line count of 0, so a larger count than the
    // height becomes 0. The sign only picks the direction: -3 scrolls down by 3. The corners are
    // inclusive, so row 2 with height 3 ends at row 4.
    const bool clears = magnitude(lines) > magnitude(height);
    call_video(lines < 0 ? VideoFunction::scroll_down : VideoFunction::scroll_up,
               {.al = clears ? 0 : clamp_to<std::uint8_t>(std::abs(lines)),
                .bh = _VDSPATTR(),
                .cx = position_word(row, column),
                .dx = position_word(row + height - 1, column + width - 1)});
}

void VIDSCROLL(int lines) {
    VIDAREASCROLL(0, 0, VIDNROWS(), VIDNCOLS(), lines);
}

void VIDCLS() {
    VIDSCROLL(0);
    VIDSETLOC(0, 0);
}

void VIDCLRLINE(int row) {
    VIDSETLOC(row, 0);
    VIDCLREOL();
}

void VIDCLREOL() {
    const ScreenPosition cursor = VIDGETLOC();
    blank_rest_of_row(cursor);
    VIDSETLOC(cursor.row, cursor.column);
}

void VIDCLREOS() {
    const ScreenPosition cursor = VIDGETLOC();
    blank_rest_of_row(cursor);
    for (int row = cursor.row + 1, rows = VIDNROWS(); row < rows; ++row)
        blank_rest_of_row({.row = row, .column = 0});
    VIDSETLOC(cursor.row, cursor.column);
}

void VIDNEWLINE() {
    for (const char control : {'\r', '\n'})
        call_video(VideoFunction::teletype, {.al = control, .bh = video->page, .bl = plain_attribute});
}

CursorType VIDSETCSR(CursorType type) {
    // The type wraps into the table, 7 to 1 and -1 to 5. The wrapped index is also what gets
    // stored, so a later call returns one of the six types.
    const std::int64_t index = floor_mod(static_cast<int>(type), std::ssize(cursor_shapes));
    const CursorShape& shape = cursor_shapes[index];
    call_video(VideoFunction::set_cursor_shape, {.cx = is_monochrome() ? shape.monochrome : shape.colour});
    return std::exchange(video->cursor_type, static_cast<CursorType>(index));
}

void VIDSETINTENS(bool bright_backgrounds) {
    if (!is_monochrome())
        call_video(VideoFunction::palette, {.al = choose_blinking, .bl = bright_backgrounds ? 0 : 1});
}

} // namespace quastell
