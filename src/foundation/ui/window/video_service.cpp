// Starting and stopping the window system, and the video service that leads all output into the active window.
#include "foundation/support/video/video_service.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/system/interrupts.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/styles.h"
#include "foundation/ui/window/window_system.h"
#include "platform/console.h"
#include "platform/process.h"

#include <algorithm>

namespace quastell {
namespace {

constexpr int pixels_per_cell = 8;
constexpr int row_after_stop = 23;

/// Bits of AL in a call that writes a string.
constexpr int string_moves_cursor = 1;
constexpr int string_has_attributes = 2;

// Mode, page and cursor shape are kept here because _WNDINT10 answers queries from them and not
// from the BIOS. WNDISON takes a non-null service as the sign that the window system runs.
struct VideoState {
    int mode = 0;
    int page = 0;
    std::uint16_t cursor_shape = 0;
    std::unique_ptr<SYISR> service; ///< there while the window system runs
};

platform::PerProcess<VideoState> video;

ScreenPosition position_in(std::uint16_t word) {
    return {high_byte(word), low_byte(word)};
}

// The cursor advances by the number of cells that write_cells reports, not by the length asked
// for.
void display_in_active_window(const CellRun& run) {
    const int written = write_cells(active_window(), run);
    move_window_cursor({run.row, run.column + written});
}

// Leaves the cursor where it is; teletype advances it itself. Without an attribute the kind keeps
// the colours already in the cells, and the 0 passed is only a filler.
void write_at_cursor(WND& window, char character, int count, std::optional<std::uint8_t> attribute) {
    write_cells(window, {.kind = attribute ? DisplayKind::repeat : DisplayKind::repeat_keep_attribute,
                         .row = window.cursor.row,
                         .column = window.cursor.column,
                         .count = count,
                         .data = {&character, 1},
                         .attribute = attribute.value_or(0)});
}

void scroll_one_line(WND& window) {
    // AL = 1 asks for one line, and the rectangle runs to the last row and column of the virtual
    // screen, not just of the view. The flush then carries the change to the cells that the window
    // owns.
    window.screen->_VSCRSCRLUP({.ax = 1,
                                .bx = make_word(_VDSPATTR(), 0),
                                .dx = make_word(window.screen->rows() - 1, window.screen->columns() - 1)});
    _WNDFLUSH(window, window.map);
}

// Works on a copy of the cursor and moves the real one once at the end. A line feed keeps the
// column, a carriage return keeps the row, and a backspace stops at column 0 without erasing
// anything.
void teletype(WND& window, char character, std::optional<std::uint8_t> attribute) {
    ScreenPosition cursor = window.cursor;
    switch (character) {
    case '\a':
        SYBEEP();
        break;
    case '\b':
        cursor.column = std::max(cursor.column - 1, 0);
        break;
    case '\n':
        ++cursor.row;
        break;
    case '\r':
        cursor.column = 0;
        break;
    default:
        write_at_cursor(window, character, 1, attribute);
        ++cursor.column;
    }
    // The column test comes first because wrapping may itself step past the last row. On a screen
    // of 25 by 80, a character at row 24, column 79 gives row 25, column 0; the text then scrolls
    // and the cursor ends at row 24, column 0.
    if (cursor.column >= window.screen->columns())
        cursor = {cursor.row + 1, 0};
    if (cursor.row >= window.screen->rows()) {
        scroll_one_line(window);
        cursor.row = window.screen->rows() - 1;
    }
    move_window_cursor(cursor);
}

/// What goes through the teletype is something the program says, just as it is without windows.
void say(WND& window, char character) {
    // Bell and backspace act on the window but put no text into the transcript.
    if (character != '\a' && character != '\b')
        platform::transcribe({&character, 1});
    teletype(window, character, std::nullopt);
}

// The text lies at ES:BP and CX counts characters, not bytes. With attributes in the string each
// character takes two bytes, so CX = 3 reads six; otherwise BL colours them all. The count is cut
// to what the far span holds.
void write_string(WND& window, const REGSET& registers) {
    const ScreenPosition before = window.cursor;
    const bool own_attributes = (registers.ax & string_has_attributes) != 0;
    const std::size_t stride = own_attributes ? 2 : 1;
    const std::span<const std::uint8_t> bytes = platform::far_bytes({registers.es, registers.bp});
    const std::size_t count = std::min<std::size_t>(registers.cx, bytes.size() / stride);

    move_window_cursor(position_in(registers.dx));
    for (std::size_t i = 0; i < count * stride; i += stride)
        teletype(window, char_of(bytes[i]), own_attributes ? bytes[i + 1] : low_byte(registers.bx));
    // teletype has moved the cursor with each character, so a call without the cursor bit has to
    // put it back.
    if ((registers.ax & string_moves_cursor) == 0)
        move_window_cursor(before);
}

void read_light_pen(const WND& window, REGSET& registers) {
    call_video_bios(registers);
    const ScreenPosition cell = position_in(registers.dx);
    if (high_byte(registers.ax) == 0 || !window.map.owns(cell)) {
        // AH = 0 means that the pen was not triggered, which is also the answer when it points at
        // a cell of another window.
        registers.ax = low_byte(registers.ax);
        return;
    }
    const ScreenPosition origin = window.on_screen({});
    registers.dx = make_word(cell.row - origin.row, cell.column - origin.column);
    registers.cx = make_word(high_byte(registers.cx) - pixels_per_cell * origin.row, registers.cx);
    registers.bx = wrap_u16(registers.bx - pixels_per_cell * origin.column);
}

/// Passes a pixel call on in screen coordinates. Gives the BIOS's AL, or 0 for a pixel that is not the window's.
std::uint8_t pass_pixel_call(const WND& window, REGSET registers) {
    // The pixel is tested by the cell it falls in: pixel row 20 lies in cell row 2. If the
    // window's origin is at screen row 3, the BIOS gets row 20 + 24 = 44. The registers are a
    // copy, so the caller's coordinates stay unchanged.
    if (!window.map.owns(window.on_screen({registers.dx / pixels_per_cell, registers.cx / pixels_per_cell})))
        return 0;
    const ScreenPosition origin = window.on_screen({});
    registers.dx = wrap_u16(registers.dx + pixels_per_cell * origin.row);
    registers.cx = wrap_u16(registers.cx + pixels_per_cell * origin.column);
    call_video_bios(registers);
    return low_byte(registers.ax);
}

// Keeps the reported mode and the segment and width used for direct writes in step.
void take_mode(int mode) {
    video->mode = mode;
    _VIDSETSEG(mode);
}

void take_over_from_bios() {
    // The vector must be read before WNDSTART installs its own handler; otherwise call_video_bios
    // would lead back into _WNDINT10.
    _VIDSETBIOS(SYGETVEC(platform::video_interrupt));

    REGSET state = video_request(VideoFunction::get_state);
    call_video_bios(state);
    take_mode(low_byte(state.ax));
    video->page = high_byte(state.bx);

    REGSET cursor = video_request(VideoFunction::get_cursor);
    call_video_bios(cursor);
    video->cursor_shape = cursor.cx;
}

} // namespace

// AH selects the function, and results go back in the same registers. An active window must exist,
// since it is dereferenced before the function is known. A function without a case leaves the
// registers as they were.
void _WNDINT10(REGSET& registers) {
    WND& window = active_window();
    const std::uint8_t al = low_byte(registers.ax);
    switch (static_cast<VideoFunction>(high_byte(registers.ax))) {
    case VideoFunction::set_mode:
        // The gate must know the new mode before WNDREDRAW writes to the screen, and the redraw
        // must follow the BIOS call because setting a mode normally clears the display.
        take_mode(al);
        call_video_bios(registers);
        WNDREDRAW();
        break;
    case VideoFunction::set_cursor_shape:
        video->cursor_shape = registers.cx;
        call_video_bios(registers);
        break;
    case VideoFunction::set_cursor:
        move_window_cursor(position_in(registers.dx));
        break;
    case VideoFunction::get_cursor:
        registers.dx = make_word(window.cursor.row, window.cursor.column);
        registers.cx = video->cursor_shape;
        break;
    case VideoFunction::read_light_pen:
        read_light_pen(window, registers);
        break;
    case VideoFunction::select_page:
        video->page = al;
        break;
    case VideoFunction::scroll_up:
        window.screen->_VSCRSCRLUP(registers);
        _WNDFLUSH(window, window.map);
        break;
    case VideoFunction::scroll_down:
        window.screen->_VSCRSCRLDN(registers);
        _WNDFLUSH(window, window.map);
        break;
    case VideoFunction::read_cell:
        // _VSCRCELL needs an existing cell, so a cursor outside the virtual screen reads as 0.
        registers.ax =
            window.holds(window.cursor) ? window.screen->_VSCRCELL(window.cursor.row, window.cursor.column) : 0;
        break;
    case VideoFunction::write_cells:
        write_at_cursor(window, char_of(al), registers.cx, low_byte(registers.bx));
        break;
    case VideoFunction::write_characters:
        write_at_cursor(window, char_of(al), registers.cx, std::nullopt);
        break;
    case VideoFunction::graphics_palette:
        call_video_bios(registers);
        break;
    case VideoFunction::write_pixel:
        // Pixels are not kept in the virtual screen, so one that arrives while refresh is off is
        // dropped and no later redraw brings it back.
        if (refresh_is_on())
            pass_pixel_call(window, registers);
        break;
    case VideoFunction::read_pixel:
        registers.ax = make_word(high_byte(registers.ax), pass_pixel_call(window, registers));
        break;
    case VideoFunction::teletype:
        say(window, char_of(al));
        break;
    case VideoFunction::get_state:
        // The program is told the size of the active window's virtual screen as if it were the
        // whole display: columns in AH, rows in CX.
        registers.ax = make_word(VSCRNCOLS(), video->mode);
        registers.bx = make_word(video->page, registers.bx);
        registers.cx = wrap_u16(VSCRNROWS());
        break;
    case VideoFunction::write_string:
        write_string(window, registers);
        break;
    case VideoFunction::palette:
        break;
    }
}

bool WNDSTART() {
    if (WNDISON())
        return false;
    take_over_from_bios();
    if (!open_desktop())
        return false;
    // The desktop is already open and active here, so the first call to arrive finds a window. Had
    // opening it failed, no handler would have been installed.
    video->service = SYISRIST(platform::video_interrupt, [](REGSET& registers) {
        _WNDINT10(registers);
        return InterruptOutcome::served;
    });
    _SYWNDJMPSET(WNDSTOP);
    WNDREDRAW();
    _VDSPSETDSP(display_in_active_window);
    return true;
}

void WNDSTOP() {
    if (!WNDISON())
        return;
    // The service goes first, so that no video call is led to a window while the windows are being
    // released. Refresh is switched off before the release too.
    video->service.reset();
    _SYWNDJMPSET({});
    WNDSETREFRESH(false);
    release_all_windows();
    _VDSPSETDSP(_VDSP);
    VIDSETLOC(row_after_stop, 0);
}

bool WNDISON() {
    return video->service != nullptr;
}

} // namespace quastell
