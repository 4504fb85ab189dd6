/*
 * Passes text output on to the text screen of a display driver. Loading, unloading, suspending and
 * resuming each end by choosing the display target anew, so that runs reach `drw_write` while
 * there is a driver and `_VDSP` otherwise. Windows live in a pool, and `current_` points at the
 * selected one or is null. Opening a window announces its area to the driver; `drw_area` and
 * `drw_area_end` share two flags, which tell whether an area is open and whether its end calls for
 * a redraw.
 */
#include "vdx/console_display.h"

#include "foundation/support/core/integers.h"

#include <utility>

namespace quastell::vdx {
namespace {

constexpr std::string_view module = "mnudrw";

constexpr int begin_text_area = 32;
constexpr int end_text_area = 33;

constexpr int bright_foreground = 0x08;
constexpr int bright_background = 0x80;
constexpr int colour_bits = 0x0F;

} // namespace

bool ConsoleDisplay::drw_load(std::string_view display_driver, std::string_view pointer_driver) {
    const bool loaded = display_.dsp_load(display_driver, pointer_driver);
    // Done after a failed load too, since the choice rests on `has_driver` and not on the result.
    choose_display_target();
    return loaded;
}

void ConsoleDisplay::drw_unload() {
    display_.dsp_unload();
    choose_display_target();
}

void ConsoleDisplay::drw_suspend() {
    display_.dsp_suspend();
    choose_display_target();
}

void ConsoleDisplay::drw_resume() {
    display_.dsp_resume();
    choose_display_target();
}

// The target set here holds `this`, which is why the destructor puts `_VDSP` back.
void ConsoleDisplay::choose_display_target() {
    if (display_.graphics().has_driver())
        _VDSPSETDSP([this](const CellRun& run) { drw_write(run); });
    else
        _VDSPSETDSP(_VDSP);
}

/// Bright text makes any background but black bright too.
void ConsoleDisplay::send_colours(int attribute) {
    // 0x1E becomes 0x9E, which sends foreground 14 on background 9. 0x0E has no background bits
    // and goes out unchanged.
    if ((attribute & bright_foreground) != 0 && attribute > colour_bits)
        attribute |= bright_background;
    display_.dsp_text_colours(attribute & colour_bits, attribute >> 4);
}

void ConsoleDisplay::drw_clrscr() {
    drw_colours();
    display_.dsp_text_clear();
}

void ConsoleDisplay::drw_clreol() {
    drw_colours();
    display_.dsp_text_clear_eol();
}

void ConsoleDisplay::drw_clrrow(int row) {
    const ScreenPosition cursor = drw_getloc();
    drw_setloc({.row = row, .column = 0});
    drw_clrscr();
    drw_setloc(cursor);
}

void ConsoleDisplay::drw_write(const CellRun& run) {
    drw_setloc({.row = run.row, .column = run.column});
    send_colours(run.attribute);
    if (run.sets_characters())
        for (int cell = 0; cell < run.count; ++cell)
            display_.dsp_put_char(run.character(cell));
}

drw_window& ConsoleDisplay::drw_open(const CellArea& area, int style) {
    drw_window& window = *windows_.create(drw_window{area, style});
    drw_area(area, VSTGETDEF(style).background);
    return window;
}

void ConsoleDisplay::drw_close(drw_window& window) {
    ADTVER(window.type_word, ObjectType::window, module);
    drw_area_end();
    // `drw_nrows`, `drw_ncols` and `drw_origin` read through `current_`, so it must not outlive
    // the window.
    if (current_ == &window)
        current_ = nullptr;
    windows_.destroy(&window);
}

drw_window* ConsoleDisplay::drw_select(drw_window* window) {
    // Until `drw_save_style` has been called, the saved style is `normal_style`.
    VSTSETCUR(window ? window->style : saved_style_);
    return std::exchange(current_, window);
}

Point ConsoleDisplay::drw_origin() const {
    ADTVER(current_ ? &current_->type_word : nullptr, ObjectType::window, module);
    return current_->area.origin;
}

void ConsoleDisplay::drw_area(const CellArea& area, int value) {
    if (area_active_)
        drw_area_end();
    const DriverRegisters request{
        .bx = make_word(area.origin.y, area.origin.x),
        .cx = make_word(area.rows, area.columns),
        .dx = wrap_u16(value),
    };
    const DriverRegisters answer = display_.graphics().call(begin_text_area, request);
    // Once set, this stays set until `drw_area_end` consumes it.
    picture_hidden_ |= answer.ax != 0 && display_.graphics().capability_override();
    area_active_ = true;
}

void ConsoleDisplay::drw_area_end() {
    display_.graphics().call(end_text_area);
    // The flag is cleared before the hook runs, and also when there is no hook, so one that is set
    // later is not called for an area already ended.
    if (display_.graphics().capability_override() && std::exchange(picture_hidden_, false) && redraw_)
        redraw_();
    area_active_ = false;
}

} // namespace quastell::vdx
