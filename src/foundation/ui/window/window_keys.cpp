// The keys that move, scroll and resize the active window.
#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/ui/window/window_system.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

// The key table belongs to the caller: the pointer is kept and read at each key press, so the
// table has to live as long as it is set. `on` merely remembers what WNDSETKEYS is to return next
// time.
struct WindowKeys {
    const WindowKeyTable* table = nullptr;
    bool on = false;
    bool long_steps = false;
};

platform::PerProcess<WindowKeys> keys;

constexpr int long_step = 5;

/// Further than any window can go, so that it stops at the edge.
constexpr int all_the_way = 255;

struct KeyMove {
    WindowChange change;
    int rows;
    int columns;
};

using enum WindowChange;

// An entry's index is the position of its key in the WindowKeyTable, so the order here and in the
// tables must agree. These are indices 0 to 19.
constexpr KeyMove key_moves[] = {
    {move_by, -1, 0},
    {move_by, 0, 1},
    {move_by, 1, 0},
    {move_by, 0, -1},
    {scroll_by, -1, 0},
    {scroll_by, 0, 1},
    {scroll_by, 1, 0},
    {scroll_by, 0, -1},
    {resize_by, -1, 0},
    {resize_by, 0, 1},
    {resize_by, 1, 0},
    {resize_by, 0, -1},
    {move_by, -all_the_way, -all_the_way},
    {move_by, all_the_way, -all_the_way},
    {move_by, -all_the_way, all_the_way},
    {move_by, all_the_way, all_the_way},
    {scroll_by, -all_the_way, -all_the_way},
    {scroll_by, all_the_way, -all_the_way},
    {scroll_by, -all_the_way, all_the_way},
    {scroll_by, all_the_way, all_the_way},
};

// Index 21, full height, has no constant and is what the last branch of act() serves.
constexpr std::size_t full_width_key = 20;
constexpr std::size_t switch_step_key = 22;

void act(std::size_t key) {
    const WND* const window = WNDGETACT();
    if (key == switch_step_key) {
        keys->long_steps = !keys->long_steps;
    } else if (key < std::size(key_moves)) {
        const int step = keys->long_steps ? long_step : 1;
        WNDMOVE(key_moves[key].change, key_moves[key].rows * step, key_moves[key].columns * step);
    } else if (window != nullptr && key == full_width_key) {
        // Grows to the right border without moving the left edge: on 80 columns with a right
        // margin of 1 and the view at column 10, the width becomes 69, or less if the virtual
        // screen is narrower.
        WNDMOVE(resize_to, window->view.height, _VIDCOLS() - window->margins.right - window->view.column);
    } else if (window != nullptr) {
        WNDMOVE(resize_to, _VIDROWS() - window->margins.bottom - window->view.row, window->view.width);
    }
}

KBCODE handle_window_key(KBCODE key) {
    const WindowKeyTable* const table = keys->table;
    if (table == nullptr)
        return key;
    const bool scroll_lock = (KBINSSTATE() & shift_scroll_lock) != 0;
    // Scroll Lock becomes part of the code looked up, so a table can give a key a different
    // action, or none, while the lock is on.
    const auto entry = std::find(table->begin(), table->end(), scroll_lock ? key | with_scroll_lock : key);
    if (entry == table->end())
        return key;
    // A key found in the table is swallowed, even when no window is active to act on.
    act(to_size(entry - table->begin()));
    return no_key;
}

} // namespace

bool WNDSETKEYS(bool on) {
    _KBSETWND(on ? KeyFilter(handle_window_key) : KeyFilter());
    return std::exchange(keys->on, on);
}

const WindowKeyTable* WNDKEYTABLE(const WindowKeyTable* table) {
    return std::exchange(keys->table, table);
}

} // namespace quastell
