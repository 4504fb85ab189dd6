// Overlapping text windows. A window shows a view of its own virtual screen, perhaps inside a border with a title.
// Windows lie in a front-to-back order, and one of them is active: while the window system runs, all display output
// and every VID routine work on the active window. The desktop window stands for the plain screen.
//
// Where a routine takes or gives a `WND*`, null means the desktop.
#pragma once

#include "foundation/support/keyboard/key_codes.h"
#include "foundation/support/video/bios_video.h"
#include "foundation/support/video/boxes.h"

#include <array>
#include <memory>
#include <string_view>

namespace quastell {

struct WND;

struct WindowRelease {
    void operator()(WND* window) const noexcept;
};

/// Owns a window and releases it with WNDRLS, unless WNDSTOP has done so already.
using Window = std::unique_ptr<WND, WindowRelease>;

/// A rectangle of cells.
struct ScreenArea {
    int row = 0;
    int column = 0;
    int height = 0;
    int width = 0;

    constexpr bool contains(ScreenPosition cell) const {
        return cell.row >= row && cell.row < row + height && cell.column >= column && cell.column < column + width;
    }
    bool operator==(const ScreenArea&) const = default;
};

/// Starts the window system with an empty desktop. False when it runs already or there is no memory for it.
bool WNDSTART();

/// Releases every window and gives the video service back. The screen keeps what was last drawn, and screen refresh
/// stays off.
void WNDSTOP();

bool WNDISON();

/// A window whose view and virtual screen are the area, cut to the screen. It lies behind the desktop until WNDTOP.
/// Null when the area has more cells than a virtual screen holds.
Window WNDOPEN(ScreenArea area, int style);

/// WNDOPEN and WNDBOX: a window with a one-cell border in its own style.
Window open_boxed_window(ScreenArea area, int style);

/// Takes the window off the screen for good. If it was active, the front window becomes active.
void WNDRLS(WND& window);

/// Brings a window to the front, or puts it out of sight behind the desktop.
void WNDTOP(WND* window);
void WNDHIDE(WND* window);

/// Walk the order from the front. Here the desktop is a window like any other, and null is the end.
WND* WNDFIRST();
WND* WNDNEXT(const WND& window);
WND* WNDDESKTOP();

/// Sends all output to a window, in that window's style slot. Returns the window that was active.
WND* WNDACTV(WND* window);
WND* WNDGETACT();

/// Makes a window active for as long as it lives.
class ActiveWindow {
public:
    explicit ActiveWindow(WND* window);
    ActiveWindow(const ActiveWindow&) = delete;
    ActiveWindow& operator=(const ActiveWindow&) = delete;
    ~ActiveWindow();

private:
    WND* previous_;
};

/// The cursor in the active window's virtual screen.
ScreenPosition WNDGETLOC();
void WNDSETLOC(int row, int column);

/// With tracking on, the view scrolls to keep the cursor in sight. Returns the previous setting.
bool WNDCSRTR(WND* window, bool tracking);

struct CursorPlace {
    ScreenPosition position; ///< on the screen
    WND* window = nullptr;   ///< the one that shows in that cell
};

/// Where the hardware cursor is.
CursorPlace WNDATCSR();

struct BorderWidths {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
};

/// In place of a border style: the window's own.
constexpr int window_style = -1;

/// Puts a border around the view, which moves and shrinks as far as the border needs room on the screen.
void WNDBOXS(WND& window, BorderWidths widths, const VDSPBOXSET& characters, int border_style);

/// A border of one cell in the current box characters.
void WNDBOX(WND& window, int border_style);

enum class TitleAlignment { left = 0, right = 1, centred = 2 };

/// Sets the title of a bordered window. Row 1 is the top row of the frame.
void WNDTITLE(WND& window, int row, TitleAlignment alignment, std::string_view text);

enum class WindowChange { move_to = 0, move_by = 1, scroll_to = 2, scroll_by = 3, resize_to = 4, resize_by = 5 };

struct MoveOutcome {
    bool limited = false; ///< the request went beyond the screen or the virtual screen
    bool changed = false;

    bool operator==(const MoveOutcome&) const = default;
};

/// Moves, scrolls or resizes the view of the active window. The desktop stays as it is.
MoveOutcome WNDMOVE(WindowChange change, int rows, int columns);

/// Draws every window afresh.
void WNDREDRAW();

/// Draws what has become visible of every window but one (null for none).
void WNDREDRAWX(const WND* except);

/// With refresh off, output changes the virtual screens only. Returns the previous setting.
bool WNDSETREFRESH(bool on);

/// The keys that act on the active window:
///    0-3   move up, right, down, left         12-15  move to the top left, bottom left, top right, bottom right
///    4-7   scroll likewise                    16-19  scroll to the same corners
///    8-11  shorter, wider, taller, narrower   20, 21 full width, full height;  22 switch the step between 1 and 5
using WindowKeyTable = std::array<KBCODE, 23>;

/// Added to a key of the table that acts only while Scroll Lock is on.
constexpr KBCODE with_scroll_lock = 0x8000;

/// Switches the keys of the table on or off. Returns the previous setting.
bool WNDSETKEYS(bool on);

/// Installs the table (null for none), which the caller keeps alive. Returns the previous one.
const WindowKeyTable* WNDKEYTABLE(const WindowKeyTable* table);

} // namespace quastell
