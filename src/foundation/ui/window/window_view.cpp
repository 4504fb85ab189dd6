// Where a window's view lies, and how it follows the cursor.
#include "foundation/support/core/integers.h"
#include "foundation/ui/window/window_system.h"

#include <algorithm>

namespace quastell {
namespace {

/// The view along one direction, rows or columns.
struct Axis {
    // References into the window itself, so whatever bound() limits is changed there at once.
    int& position;
    int& size;
    int& scroll;
    int first; ///< the screen cells that the borders leave
    int end;
    int virtual_size;
};

/// Where the range is empty, the low end wins.
void limit(int& value, int low, int high) {
    value = std::max(std::min(value, high), low);
}

// position_first holds on to the position and cuts the size; size_first holds on to the size and
// shifts the position. With cells 1 to 78 free (end 79), a large virtual screen, position 70 and
// size 20, the first gives position 70 and size 9, the second size 20 and position 59.
void bound(BoundOrder order, const Axis& axis) {
    if (order == BoundOrder::position_first) {
        limit(axis.position, axis.first, axis.end - 1);
        limit(axis.scroll, 0, axis.virtual_size - 1);
        // Uses the position and scroll limited just above. Both lie at least one cell before their
        // ends, so a size of 1 still fits.
        limit(axis.size, 1, std::min(axis.end - axis.position, axis.virtual_size - axis.scroll));
    } else {
        limit(axis.size, 1, std::min(axis.end - axis.first, axis.virtual_size));
        limit(axis.position, axis.first, axis.end - axis.size);
        limit(axis.scroll, 0, axis.virtual_size - axis.size);
    }
}

void apply(WindowChange change, WND& window, int rows, int columns) {
    const auto set = [&](int& vertical, int& horizontal) {
        vertical = rows;
        horizontal = columns;
    };
    const auto add = [&](int& vertical, int& horizontal) {
        vertical += clamp16(rows);
        horizontal += clamp16(columns);
    };
    switch (change) {
    case WindowChange::move_to:
        return set(window.view.row, window.view.column);
    case WindowChange::move_by:
        return add(window.view.row, window.view.column);
    case WindowChange::scroll_to:
        return set(window.scroll.row, window.scroll.column);
    case WindowChange::scroll_by:
        return add(window.scroll.row, window.scroll.column);
    case WindowChange::resize_to:
        return set(window.view.height, window.view.width);
    case WindowChange::resize_by:
        return add(window.view.height, window.view.width);
    }
}

MoveOutcome change_view(WindowChange change, WND& window, int rows, int columns) {
    const ScreenArea old_view = window.view;
    const ScreenPosition old_scroll = window.scroll;
    apply(change, window, rows, columns);
    // Size first, so that a window pushed against an edge stops there instead of shrinking.
    const bool limited = _WNDBOUND(BoundOrder::size_first, window);
    // Compared with the state before apply(), so a move that is limited away entirely counts as no
    // change and draws nothing. A step of 5 with 2 cells left is both limited and changed.
    const bool changed = window.view != old_view || window.scroll != old_scroll;
    if (changed) {
        WNDREDRAWX(&window);
        draw_window(window, window.map);
    }
    return {limited, changed};
}

/// Half a view in the direction of a cursor that lies outside it.
int step_toward(int cursor, int scroll, int size) {
    // At least 1, or a view one cell high could never follow the cursor. For size 25, scroll 0 and
    // cursor 30 the step is 12, after which rows 12 to 36 are in view.
    const int half = std::max(size / 2, 1);
    return cursor < scroll ? -half : cursor >= scroll + size ? half : 0;
}

void track_cursor(WND& window) {
    for (;;) {
        const int rows = step_toward(window.cursor.row, window.scroll.row, window.view.height);
        const int columns = step_toward(window.cursor.column, window.scroll.column, window.view.width);
        // Ends when the cursor is in view, as both steps are then 0, and also when the scroll has
        // reached its limit, since change_view reports no change in either case.
        if (!change_view(WindowChange::scroll_by, window, rows, columns).changed)
            return;
    }
}

void show_cursor(const WND& window) {
    const ScreenPosition cell = window.on_screen(window.cursor);
    // Rows count from 0, so on a screen of 25 rows the other branch uses row 25, just below the
    // last.
    if (window.shows(cell))
        VIDBIOS(cell.row, cell.column);
    else
        VIDBIOS(_VIDROWS(), 0);
}

} // namespace

bool _WNDBOUND(BoundOrder order, WND& window) {
    const ScreenArea old_view = window.view;
    const ScreenPosition old_scroll = window.scroll;
    // The end is exclusive: 25 rows with a bottom margin of 1 give 24, and the view's last
    // possible row is 23.
    bound(order, {window.view.row, window.view.height, window.scroll.row, window.margins.top,
                  _VIDROWS() - window.margins.bottom, window.screen->rows()});
    bound(order, {window.view.column, window.view.width, window.scroll.column, window.margins.left,
                  _VIDCOLS() - window.margins.right, window.screen->columns()});
    return window.view != old_view || window.scroll != old_scroll;
}

MoveOutcome WNDMOVE(WindowChange change, int rows, int columns) {
    WND* const window = WNDGETACT();
    if (window == nullptr)
        return {};
    const MoveOutcome outcome = change_view(change, *window, rows, columns);
    // Does not call place_hardware_cursor, because a window that tracks its cursor would then
    // scroll straight back to it and undo the user's scrolling.
    if (outcome.changed && refresh_is_on())
        show_cursor(*window);
    return outcome;
}

void move_window_cursor(ScreenPosition cell) {
    // Stored even while refresh is off; the hardware cursor then stays where it is.
    active_window().cursor = {clamp16(cell.row), clamp16(cell.column)};
    place_hardware_cursor();
}

void place_hardware_cursor() {
    if (!refresh_is_on())
        return;
    WND& window = active_window();
    if (window.tracks_cursor)
        track_cursor(window);
    show_cursor(window);
}

} // namespace quastell
