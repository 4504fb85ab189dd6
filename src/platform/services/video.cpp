/*
 * Carries out the BIOS video functions on a screen held as rows of character and attribute cells.
 * The function number in AH chooses the case, and the other registers give positions, counts and
 * colours. Direct cell writes leave the cursor alone, while typed characters go through
 * type_character, which moves the cursor and scrolls at the bottom. Functions with no case of
 * their own leave registers and screen as they are.
 */
#include "platform/console.h"
#include "platform/machine.h"
#include "platform/screen.h"
#include "platform/services/services.h"
#include "platform/video_functions.h"

#include <algorithm>

namespace quastell::platform::services {
namespace {

constexpr std::uint16_t bell_divisor = 1331;

/// All pages show the one screen; the number is only kept.
PerProcess<std::uint8_t, Layer::platform> active_page;

// Both ends are inclusive, and the defaults cover the whole screen, which line_feed relies on when
// it scrolls.
struct Area {
    int top = 0;
    int left = 0;
    int bottom = screen_rows - 1;
    int right = screen_columns - 1;
};

/// Moves the area's rows up, or down for a negative count; 0 clears it.
void scroll(const Area& area, int lines, Cell blank) {
    auto& rows = screen().rows;
    const int width = area.right - area.left + 1;
    if (width <= 0)
        return;
    for (int step = 0; step <= area.bottom - area.top; ++step) {
        // Rows are visited from the edge they move towards, so each source is read before it is
        // overwritten. With rows 5 to 8 and a count of 1, row 5 takes row 6, then 6 takes 7 and 7
        // takes 8; row 8 has its source outside the area and is filled with blanks. A count of -1
        // starts at row 8 and works upwards.
        const int row = lines >= 0 ? area.top + step : area.bottom - step;
        const int source = row + lines;
        // Without the test for 0 each row would be its own source, and the area would be copied
        // onto itself instead of cleared.
        const bool has_source = lines != 0 && source >= area.top && source <= area.bottom;
        if (has_source)
            std::copy_n(&rows[source][area.left], width, &rows[row][area.left]);
        else
            std::fill_n(&rows[row][area.left], width, blank);
    }
}

// The bottom and right ends are cut to the screen. A top or left beyond them needs no check, as
// scroll then has no rows or no width to work on. A count of 0 stays 0 in either direction and
// clears the area.
void scroll_area(const REGSET& registers, int direction) {
    const Area area = {.top = high_half(registers.cx),
                       .left = low_half(registers.cx),
                       .bottom = std::min<int>(high_half(registers.dx), screen_rows - 1),
                       .right = std::min<int>(low_half(registers.dx), screen_columns - 1)};
    scroll(area, direction * low_half(registers.ax), {.attribute = high_half(registers.bx)});
}

/// The cell that many places after the cursor, in reading order; null beyond the screen.
Cell* cell_after_cursor(int places) {
    // Counting cells from the top left corner lets a run continue on the next row: one place after
    // the last column is column 0 of the row below.
    const int index = screen().cursor_row * screen_columns + screen().cursor_column + places;
    return index < screen_rows * screen_columns ? &screen().rows[index / screen_columns][index % screen_columns]
                                                : nullptr;
}

// Without an attribute each cell keeps its own colours. Places beyond the end of the screen are
// skipped, and the cursor does not move.
void write_at_cursor(std::uint8_t character, std::optional<std::uint8_t> attribute, int count) {
    for (int place = 0; place < count; ++place)
        if (Cell* cell = cell_after_cursor(place))
            *cell = {character, attribute.value_or(cell->attribute)};
}

// The position is stored unchecked, so it may lie off the screen; cell_after_cursor answers null
// for places past the last cell.
void move_cursor(std::uint16_t row_and_column) {
    screen().cursor_row = high_half(row_and_column);
    screen().cursor_column = low_half(row_and_column);
}

// The column stays as it is. On the last row the cursor stays put and the whole screen moves up by
// one instead.
void line_feed() {
    if (++screen().cursor_row < screen_rows)
        return;
    screen().cursor_row = screen_rows - 1;
    scroll({}, 1, {});
}

void type_character(std::uint8_t character, std::optional<std::uint8_t> attribute) {
    int& column = screen().cursor_column;
    switch (character) {
    case '\a':
        machine().sound(bell_divisor);
        break;
    case '\b':
        // Backspace only steps left and erases nothing; it stops at column 0 and does not go back
        // to the row above.
        column = std::max(column - 1, 0);
        break;
    case '\n':
        line_feed();
        break;
    case '\r':
        column = 0;
        break;
    default:
        write_at_cursor(character, attribute, 1);
        // The wrap happens as soon as the last column is filled, so a character in the bottom
        // right corner scrolls the screen at once.
        if (++column >= screen_columns) {
            column = 0;
            line_feed();
        }
    }
}

// Bell and backspace act on the screen but put no text into the transcript.
void type_and_transcribe(std::uint8_t character) {
    teletype(character);
    if (character != '\a' && character != '\b')
        transcribe(std::string(1, static_cast<char>(character)));
}

// Bit 0 of AL leaves the cursor behind the text. Bit 1 says that each character is followed by its
// own attribute; otherwise BL colours the whole string.
void type_string(const REGSET& registers) {
    const bool moves_cursor = (registers.ax & 1) != 0;
    const std::size_t stride = (registers.ax & 2) != 0 ? 2 : 1;
    // The cursor has to be saved before the move to the start position in DX, as it may be put
    // back at the end.
    const std::uint16_t cursor = from_halves(screen().cursor_row, screen().cursor_column);
    const std::span<const std::uint8_t> text = far_bytes({registers.es, registers.bp});
    move_cursor(registers.dx);
    // The length in CX is limited to what the memory holds: 7 bytes of character and attribute
    // pairs give 7 / 2 = 3 characters.
    for (std::size_t index = 0; index < std::min<std::size_t>(registers.cx, text.size() / stride); ++index)
        type_character(text[index * stride], stride == 2 ? text[index * stride + 1] : low_half(registers.bx));
    if (!moves_cursor)
        move_cursor(cursor);
}

std::uint16_t word_of(const Cell* cell) {
    return cell != nullptr ? from_halves(cell->attribute, cell->character) : std::uint16_t{0};
}

} // namespace

// Keeps the colours already on the screen and, unlike the interrupt's teletype function, adds
// nothing to the transcript.
void teletype(std::uint8_t character) {
    type_character(character, std::nullopt);
}

Flags video_service(REGSET& registers) {
    const std::uint8_t al = low_half(registers.ax);
    switch (static_cast<VideoFunction>(high_half(registers.ax))) {
    case VideoFunction::set_mode:
        // Assigning a fresh screen also resets the cells, the cursor and everything else it holds
        // to their defaults.
        screen() = {.mode = al};
        break;
    case VideoFunction::set_cursor_shape:
        screen().cursor_shape = registers.cx;
        break;
    case VideoFunction::set_cursor:
        move_cursor(registers.dx);
        break;
    case VideoFunction::get_cursor:
        registers.dx = from_halves(screen().cursor_row, screen().cursor_column);
        registers.cx = screen().cursor_shape;
        break;
    case VideoFunction::read_light_pen:
        set_high_half(registers.ax, 0);
        break;
    case VideoFunction::select_page:
        *active_page = al;
        break;
    case VideoFunction::scroll_up:
        scroll_area(registers, 1);
        break;
    case VideoFunction::scroll_down:
        scroll_area(registers, -1);
        break;
    case VideoFunction::read_cell:
        registers.ax = word_of(cell_after_cursor(0));
        break;
    case VideoFunction::write_cells:
        write_at_cursor(al, low_half(registers.bx), registers.cx);
        break;
    case VideoFunction::write_characters:
        write_at_cursor(al, std::nullopt, registers.cx);
        break;
    case VideoFunction::read_pixel:
        set_low_half(registers.ax, 0);
        break;
    case VideoFunction::teletype:
        type_and_transcribe(al);
        break;
    case VideoFunction::get_state:
        registers.ax = from_halves(screen_columns, screen().mode);
        set_high_half(registers.bx, *active_page);
        break;
    case VideoFunction::palette:
        // Other palette requests are ignored.
        if (al == choose_blinking)
            screen().bright_backgrounds = low_half(registers.bx) == 0;
        break;
    case VideoFunction::write_string:
        type_string(registers);
        break;
    default:
        break;
    }
    return {};
}

} // namespace quastell::platform::services
