/*
 * Runs of cells go to a target function held per process, which starts as `_VDSP` and can be
 * replaced. `_VDSP` writes a repeated character with one BIOS call and other runs cell by cell,
 * since the BIOS write does not advance the cursor.
 */
#include "foundation/support/video/display_target.h"

#include "foundation/support/video/video_service.h"
#include "platform/process.h"

namespace quastell {
namespace {

struct Display {
    DisplayTarget target = _VDSP;
};

platform::PerProcess<Display> display;

void move_cursor(int row, int column) {
    call_video(VideoFunction::set_cursor, {.dx = position_word(row, column)});
}

void write_at_cursor(const CellRun& run, int character, int count) {
    call_video(run.sets_attribute() ? VideoFunction::write_cells : VideoFunction::write_characters,
               {.al = character, .bl = run.attribute, .cx = count});
}

int character_at_cursor() {
    return low_byte(call_video(VideoFunction::read_cell).ax);
}

} // namespace

void _VDSP(const CellRun& run) {
    if (!run.sets_characters() && !run.sets_attribute())
        return;
    // Only the low byte counts: 300 becomes 44 and 256 becomes 0. A run of 0 cells still moves the
    // cursor to its start.
    const int count = low_byte(run.count);
    if (run.kind == DisplayKind::repeat || run.kind == DisplayKind::repeat_keep_attribute) {
        move_cursor(run.row, run.column);
        if (count > 0)
            write_at_cursor(run, run.character(0), count);
    } else {
        for (int cell = 0; cell < count; ++cell) {
            move_cursor(run.row, run.column + cell);
            // For `attribute_only` the character is read back from the cell under the cursor and
            // written again with the new attribute.
            write_at_cursor(run, run.sets_characters() ? run.character(cell) : character_at_cursor(), 1);
        }
    }
    move_cursor(run.row, run.column + count);
}

void _VDSPSETDSP(DisplayTarget target) {
    display->target = std::move(target);
}

void display_cells(const CellRun& run) {
    display->target(run);
}

} // namespace quastell
