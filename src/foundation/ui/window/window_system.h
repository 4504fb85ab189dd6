// The inside of the window system, for the files of this folder only.
#pragma once

#include "foundation/support/core/type_word.h"
#include "foundation/ui/window/virtual_screen.h"
#include "foundation/ui/window/visibility_map.h"
#include "foundation/ui/window/window.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quastell {

struct WindowTitle {
    int row = 1;
    TitleAlignment alignment = TitleAlignment::left;
    std::string text;
};

struct WindowBorder {
    VDSPBOXSET characters;
    int style = 0;
    std::optional<WindowTitle> title;
};

struct WND {
    TypeWord type_word{ObjectType::window};
    std::unique_ptr<VSCR> screen;
    VisibilityMap map;
    ScreenPosition cursor; ///< in the virtual screen
    ScreenArea view;       ///< on the screen
    ScreenPosition scroll; ///< the cell of the virtual screen in the view's top left corner
    BorderWidths margins;
    std::optional<WindowBorder> border;
    int style = 0;
    bool tracks_cursor = false;

    ScreenArea frame() const {
        return {view.row - margins.top, view.column - margins.left, view.height + margins.top + margins.bottom,
                view.width + margins.left + margins.right};
    }

    /// Where a cell of the virtual screen lies on the screen, whether or not it is in view.
    ScreenPosition on_screen(ScreenPosition cell) const {
        return {view.row + cell.row - scroll.row, view.column + cell.column - scroll.column};
    }

    /// Whether a cell of the screen shows this window's text.
    bool shows(ScreenPosition cell) const { return view.contains(cell) && map.owns(cell); }

    bool holds(ScreenPosition cell) const { return ScreenArea{0, 0, screen->rows(), screen->columns()}.contains(cell); }
};

// The order of the windows, and the active one (window.cpp).

/// Opens the desktop and makes it active; false when there is no memory for it.
bool open_desktop();
void release_all_windows();

/// Only while the window system runs.
WND& active_window();
bool refresh_is_on();

// The view (window_view.cpp).

enum class BoundOrder { position_first, size_first };

/// Brings the view within the screen and the virtual screen; true when anything had to change.
bool _WNDBOUND(BoundOrder order, WND& window);

/// Moves the cursor of the active window, and the hardware cursor with it.
void move_window_cursor(ScreenPosition cell);

/// Puts the hardware cursor on the active window's cursor, or off the screen when that cell does not show.
void place_hardware_cursor();

// Drawing (window_drawing.cpp). Nothing reaches the screen while refresh is off.

/// The attribute of a style slot as it is defined, without the highlighting that happens to be switched on.
std::uint8_t plain_attribute(int style);

/// Draw those cells of the frame, of the contents, and of both, that belong to the map.
void _WNDFRAME(const WND& window, const VisibilityMap& map);
void _WNDFLUSH(WND& window, const VisibilityMap& map);
void draw_window(WND& window, const VisibilityMap& map);

/// Writes into the virtual screen, and on the screen as far as it shows. Returns the number of cells that fitted.
int write_cells(WND& window, const CellRun& run);

// The routed video service (video_service.cpp).

/// Serves a call of INT 10h on the active window.
void _WNDINT10(REGSET& registers);

} // namespace quastell
