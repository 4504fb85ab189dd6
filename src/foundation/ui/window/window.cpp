/*
 * Manages the stacking order of windows, which one is active, and which screen cells each owns.
 * Changes to the order rebuild the visibility maps from front to back and redraw just the cells
 * gained. Activating a window also switches the current virtual screen, the cursor and the style.
 * Callers own their windows while the order holds plain pointers, so a window must leave the order
 * before it is deleted; the desktop is owned here.
 */
#include "foundation/ui/window/window.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/video/styles.h"
#include "foundation/ui/window/window_system.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr std::string_view module = "wndactv";
constexpr int largest_side = 255;
constexpr std::size_t longest_title = 80;

struct Windows {
    std::vector<WND*> order; ///< front first
    std::unique_ptr<WND> desktop;
    WND* active = nullptr;
    bool refresh = true;
};

platform::PerProcess<Windows> windows;

// The default argument takes the line of the call, so a failed check names the caller's place and
// not this function.
void verify(const WND& window, int line = __builtin_LINE()) {
    ADTVER(window.type_word, ObjectType::window, module, line);
}

/// The window that a caller means. Null only for the desktop of a system that does not run.
WND* named(WND* window) {
    if (window == nullptr)
        return windows->desktop.get();
    verify(*window);
    return window;
}

WND* null_for_desktop(WND* window) {
    return window == windows->desktop.get() ? nullptr : window;
}

std::vector<WND*>::iterator place_of(const WND* window) {
    return std::find(windows->order.begin(), windows->order.end(), window);
}

void activate(WND& window) {
    windows->active = &window;
    VSCRSETCUR(window.screen.get());
    place_hardware_cursor();
    VSTSETCUR(window.style);
}

// Leaves the WND itself for its owner to delete. The released stamp tells WindowRelease not to
// call WNDRLS a second time.
void retire(WND& window) {
    std::erase(windows->order, &window);
    window.type_word.stamp_released();
    VSCRRLS(window.screen);
}

void show_new_order() {
    WNDREDRAWX(nullptr);
    place_hardware_cursor();
}

/// Gives every cell to the front-most window whose frame covers it, and tells `draw` which cells a window has gained.
void rebuild_maps(auto draw) {
    VisibilityMap taken;
    for (WND* window : windows->order) {
        // The new map is the frame less everything claimed further forward. Subtracting the old
        // map leaves the gained cells, the only ones whose screen content may be another window's.
        const VisibilityMap before = std::exchange(window->map, VisibilityMap(window->frame()).without(taken));
        taken.add(window->map);
        draw(*window, window->map.without(before));
    }
}

} // namespace

bool open_desktop() {
    // The desktop moves to a plain owner because WNDRLS declines to release it;
    // release_all_windows retires it and then deletes it.
    windows->desktop.reset(WNDOPEN(whole_screen, VSTGETCUR()).release());
    if (!windows->desktop)
        return false;
    WNDTOP(nullptr);
    activate(*windows->desktop);
    return true;
}

void release_all_windows() {
    // Clearing the active window first makes refresh_is_on false during the release. Each retire
    // removes the front entry, which ends the loop.
    windows->active = nullptr;
    while (!windows->order.empty())
        retire(*windows->order.front());
    windows->desktop.reset();
}

WND& active_window() {
    return *windows->active;
}

bool refresh_is_on() {
    return windows->refresh && windows->active != nullptr;
}

void WindowRelease::operator()(WND* window) const noexcept {
    if (window->type_word.is(ObjectType::window))
        WNDRLS(*window);
    delete window;
}

Window WNDOPEN(ScreenArea area, int style) {
    // With sides of at most 255, row and column numbers each fit in one byte of a register.
    area.height = std::clamp(area.height, 1, largest_side);
    area.width = std::clamp(area.width, 1, largest_side);
    std::unique_ptr<VSCR> screen = VSCRIST(area.height, area.width, plain_attribute(style));
    if (!screen)
        return nullptr;
    Window window(new WND{.screen = std::move(screen), .view = area, .style = style});
    _WNDBOUND(BoundOrder::position_first, *window);
    windows->order.push_back(window.get());
    return window;
}

Window open_boxed_window(ScreenArea area, int style) {
    Window window = WNDOPEN(area, style);
    if (window)
        WNDBOX(*window, style);
    return window;
}

void WNDRLS(WND& window) {
    verify(window);
    if (&window == windows->desktop.get())
        return; // It goes with WNDSTOP: the other windows need something to lie on.
    retire(window);
    // The desktop is still in the order, so there is a front window to activate. The address
    // remains valid because retire does not delete the window.
    if (&window == windows->active)
        activate(*windows->order.front());
    show_new_order();
}

void WNDTOP(WND* window) {
    const auto place = place_of(named(window));
    if (place == windows->order.end() || place == windows->order.begin())
        return;
    // Moves one window and keeps the others in sequence: A B C D with C chosen becomes C A B D.
    std::rotate(windows->order.begin(), place, place + 1);
    show_new_order();
}

void WNDHIDE(WND* window) {
    const auto place = place_of(named(window));
    if (place == windows->order.end())
        return;
    // The reverse move: A B C D with B chosen becomes A C D B.
    std::rotate(place, place + 1, windows->order.end());
    show_new_order();
}

WND* WNDFIRST() {
    return windows->order.empty() ? nullptr : windows->order.front();
}

WND* WNDNEXT(const WND& window) {
    verify(window);
    const auto next = place_of(&window) + 1;
    return next == windows->order.end() ? nullptr : *next;
}

WND* WNDDESKTOP() {
    return windows->desktop.get();
}

WND* WNDACTV(WND* window) {
    WND* const previous = WNDGETACT();
    if (windows->active != nullptr) {
        WND& next = *named(window);
        // The current style is saved in the outgoing window before activate replaces it, so it
        // returns when that window is active again. The target was checked beforehand, so nothing
        // has changed if that check fails.
        windows->active->style = VSTGETCUR();
        activate(next);
    }
    return previous;
}

WND* WNDGETACT() {
    return null_for_desktop(windows->active);
}

ActiveWindow::ActiveWindow(WND* window) : previous_(WNDACTV(window)) {}

ActiveWindow::~ActiveWindow() {
    // The previous window may have been released in the meantime. The search compares addresses
    // without following them, and a null or missing entry falls back to the desktop.
    const bool still_open = place_of(previous_) != windows->order.end();
    WNDACTV(still_open ? previous_ : nullptr);
}

ScreenPosition WNDGETLOC() {
    return windows->active != nullptr ? windows->active->cursor : VIDGETLOC();
}

void WNDSETLOC(int row, int column) {
    if (windows->active != nullptr)
        move_window_cursor({row, column});
}

bool WNDCSRTR(WND* window, bool tracking) {
    WND* const target = named(window);
    return target != nullptr && std::exchange(target->tracks_cursor, tracking);
}

CursorPlace WNDATCSR() {
    const ScreenPosition position = VIDBIOSLOC();
    for (WND* window : windows->order)
        if (window->map.owns(position))
            return {position, null_for_desktop(window)};
    return {position, nullptr};
}

void WNDBOXS(WND& window, BorderWidths widths, const VDSPBOXSET& characters, int border_style) {
    verify(window);
    widths.top = std::clamp(widths.top, 0, _VIDROWS() - 1);
    // Each second side is limited to what the first leaves: on 25 rows, a top of 30 becomes 24 and
    // the bottom can be at most 1.
    widths.bottom = std::clamp(widths.bottom, 0, _VIDROWS() - widths.top);
    widths.left = std::clamp(widths.left, 0, _VIDCOLS() - 1);
    widths.right = std::clamp(widths.right, 0, _VIDCOLS() - widths.left);
    window.margins = widths;
    if (!window.border)
        window.border.emplace();
    window.border->characters = characters;
    window.border->style = border_style == window_style ? window.style : border_style;
    _WNDBOUND(BoundOrder::position_first, window);
    // The others are redrawn only where they gained cells. This window is drawn in full because
    // its border and view may have changed in cells that it already owned.
    WNDREDRAWX(&window);
    draw_window(window, window.map);
}

void WNDBOX(WND& window, int border_style) {
    WNDBOXS(window, {1, 1, 1, 1}, VDSPBOXCHARS(), border_style);
}

void WNDTITLE(WND& window, int row, TitleAlignment alignment, std::string_view text) {
    verify(window);
    if (!window.border)
        return;
    // A border may have no top rows, and std::clamp does not allow an upper limit below the lower
    // one. This order gives row 0 then, and turns row 3 into 1 for a one-row top.
    window.border->title = {.row = std::min(std::max(row, 1), window.margins.top),
                            .alignment = alignment,
                            .text = std::string(text.substr(0, longest_title))};
    _WNDFRAME(window, window.map);
}

void WNDREDRAW() {
    rebuild_maps([](WND& window, const VisibilityMap&) { draw_window(window, window.map); });
}

void WNDREDRAWX(const WND* except) {
    rebuild_maps([except](WND& window, const VisibilityMap& gained) {
        if (&window != except)
            draw_window(window, gained);
    });
}

bool WNDSETREFRESH(bool on) {
    const bool previous = std::exchange(windows->refresh, on);
    // Output made while refresh was off reached the virtual screens alone, so switching it on
    // draws everything again.
    if (on) {
        WNDREDRAW();
        place_hardware_cursor();
    }
    return previous;
}

} // namespace quastell
