#include "foundation/ui/startup/menu_screen.h"

#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/system/interrupts.h"
#include "foundation/ui/input/digitizer.h"
#include "foundation/ui/input/graphics.h"
#include "foundation/ui/input/hot_keys.h"
#include "foundation/ui/input/input_layer.h"
#include "foundation/ui/widgets/field.h"
#include "foundation/ui/window/window.h"

namespace quastell {
namespace {

constexpr KBCODE left_button_key = key_f(1);
constexpr KBCODE right_button_key = key_f(4);

constexpr int dispatcher_slot = 0;
constexpr int digitizer_slot = 1;

void start_input_tasks() {
    hotkey_install();
    hotkey_set(left_button_key, [](KBCODE) { return key_enter; });
    hotkey_set(right_button_key, [](KBCODE) { return key_escape; });
    event_set_masks(all_events);
    KBSETBGD(dispatcher_slot, input_dispatch);
    KBSETBGD(digitizer_slot, dig_poll);
    dig_track_start();
}

int show_insert_state(KBCODE& key) {
    if (key == key_insert)
        VIDSETCSR((KBINSSTATE() & shift_insert) != 0 ? CursorType::half_block : CursorType::normal);
    return key;
}

} // namespace

MenuScreen::MenuScreen(const MenuScreenOptions& options) : graphics_(std::make_unique<ScreenGraphics>()) {
    SYNOBREAK();
    define_palette(options.palette, options.monochrome);
    VSTSETCUR(normal_style);
    WNDSTART();
    WNDSETREFRESH(true);
    graphics_->gfx_open("", options.pointer_driver);
    start_input_tasks();
    KBSETINS(false);
    FLDSETKEYHOOK(show_insert_state);
}

MenuScreen::~MenuScreen() {
    close();
}

void MenuScreen::close() {
    if (!graphics_)
        return;
    hotkey_remove();
    graphics_.reset();
    WNDSTOP();
    VSTSETCUR(plain_style);
    VSTSETATTR(0);
    VIDSETCSR(CursorType::normal);
    VIDSETINTENS(false);
}

} // namespace quastell
