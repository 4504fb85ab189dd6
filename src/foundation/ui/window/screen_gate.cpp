/*
 * Writes rows of cells to the display either directly into screen memory or one cell at a time
 * through BIOS calls. A per-process record holds the write method, segment, column count and BIOS
 * entry. That entry must be recorded before a BIOS call is made, and the segment and width must
 * match the video mode before a row is written directly. A row write then picks its path from the
 * method bits and skips cells whose map bit is clear.
 */
#include "foundation/ui/window/screen_gate.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/video/video_service.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr int last_text_mode = 3;
constexpr int wide_mode_bit = 2;
constexpr int narrow_columns = 40;
constexpr std::uint16_t colour_status_port = 0x3DA;
constexpr int retrace_bit = 8;
constexpr std::size_t bits_per_word = 16;

struct Gate {
    int method = 0;
    std::uint16_t segment = platform::colour_screen_segment;
    int columns = platform::screen_columns;
    FarAddress bios_entry;
};

platform::PerProcess<Gate> gate;

/// Calls `write` with the index of each cell that the map lets through.
void for_visible_cells(std::size_t count, std::span<const std::uint16_t> map, int first_bit, auto write) {
    for (std::size_t cell = 0; cell < count; ++cell) {
        // With first_bit 5, cell 12 has bit 17, which is bit 1 of word 1. Cells beyond the end of
        // the map count as hidden.
        const std::size_t bit = cell + to_size(first_bit);
        if (bit / bits_per_word < map.size() && (map[bit / bits_per_word] >> bit % bits_per_word & 1U) != 0)
            write(cell);
    }
}

void write_cell_through_bios(ScreenCell cell, int row, int column) {
    VIDBIOS(row, column);
    REGSET registers = video_request(VideoFunction::write_cells, low_byte(cell));
    // BX holds just the attribute, so its high byte is zero and selects page 0.
    registers.bx = high_byte(cell);
    registers.cx = 1;
    call_video_bios(registers);
}

void wait_for_retrace() {
    if ((gate->method & write_in_retrace) == 0 || gate->segment != platform::colour_screen_segment)
        return;
    while ((_PORTINP(colour_status_port) & retrace_bit) == 0) {
    }
}

} // namespace

int VIDSETMETHOD(int method) {
    return std::exchange(gate->method, method);
}

void _VIDSETSEG(int mode) {
    const bool monochrome = mode == monochrome_video_mode;
    gate->segment = monochrome ? platform::monochrome_screen_segment : platform::colour_screen_segment;
    // Modes 2, 3, 6 and 7 have this bit and get the full width; modes 0, 1, 4 and 5 get 40
    // columns.
    gate->columns = (mode & wide_mode_bit) != 0 ? platform::screen_columns : narrow_columns;
    if (mode > last_text_mode && !monochrome)
        gate->method = write_through_bios;
}

int _VIDCOLS() {
    return gate->columns;
}

int _VIDROWS() {
    return platform::screen_rows;
}

void _VIDSETBIOS(FarAddress entry) {
    gate->bios_entry = entry;
}

void call_video_bios(REGSET& registers) {
    // Calling the recorded entry keeps requests made inside _WNDINT10 from coming back to it.
    _SYIVCALL(gate->bios_entry, registers);
}

void VIDBIOS(int row, int column) {
    REGSET registers = video_request(VideoFunction::set_cursor);
    registers.dx = make_word(row, column);
    call_video_bios(registers);
}

ScreenPosition VIDBIOSLOC() {
    REGSET registers = video_request(VideoFunction::get_cursor);
    call_video_bios(registers);
    return {high_byte(registers.dx), low_byte(registers.dx)};
}

void _VIDPUTROW(std::span<const ScreenCell> cells, ScreenPosition start, std::span<const std::uint16_t> map,
                int first_bit) {
    if (cells.empty())
        return;
    if ((gate->method & write_through_bios) != 0) {
        // Each cell written through the BIOS moves the hardware cursor, so its position is saved
        // here and put back afterwards.
        const ScreenPosition cursor = VIDBIOSLOC();
        for_visible_cells(cells.size(), map, first_bit, [&](std::size_t cell) {
            write_cell_through_bios(cells[cell], start.row, start.column + to_int(cell));
        });
        VIDBIOS(cursor.row, cursor.column);
        return;
    }
    wait_for_retrace();
    // A cell takes two bytes: row 2, column 5 on a 40-column screen gives 2 * (80 + 5) = 170.
    const std::uint16_t offset = wrap_u16(2 * (start.row * gate->columns + start.column));
    const std::span<std::uint8_t> memory = platform::far_bytes({gate->segment, offset});
    for_visible_cells(std::min(cells.size(), memory.size() / 2), map, first_bit, [&](std::size_t cell) {
        memory[2 * cell] = low_byte(cells[cell]);
        memory[2 * cell + 1] = high_byte(cells[cell]);
    });
}

} // namespace quastell
