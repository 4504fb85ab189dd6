// The console display layer: the support library's text output on the text screen of a display driver, with windows.
// vdx writes to standard output and loads no driver, so it only starts the layer; the rest awaits a driver.
#pragma once

#include "foundation/app/pool.h"
#include "foundation/support/video/display_target.h"
#include "foundation/support/video/styles.h"
#include "schematic/display/graphic_display.h"

#include <functional>
#include <string_view>

namespace quastell::vdx {

/// A rectangle of the text screen, in cells.
struct CellArea {
    Point origin;
    int columns = 0;
    int rows = 0;
};

struct drw_window {
    CellArea area;
    /// A style slot.
    int style = normal_style;
    TypeWord type_word{ObjectType::window};
};

class ConsoleDisplay {
public:
    explicit ConsoleDisplay(schematic::GraphicDisplay& display) : display_(display) {}
    ConsoleDisplay(const ConsoleDisplay&) = delete;
    ConsoleDisplay& operator=(const ConsoleDisplay&) = delete;
    ~ConsoleDisplay() { _VDSPSETDSP(_VDSP); }

    /// The layer needs no preparation, and has nothing of its own to clear.
    static void drw_start() {}
    static void drw_clear(int /*count*/) {}

    /// As those of the display. While a display driver is loaded, `drw_write` is the display target.
    bool drw_load(std::string_view display_driver, std::string_view pointer_driver);
    void drw_unload();
    void drw_suspend();
    void drw_resume();

    /// Attributes are encoded as for the BIOS's 80-column text mode.
    static int drw_getmode() { return 2; }

    /// The size of the current window, or without one of the screen.
    int drw_nrows() { return current_ ? current_->area.rows : display_.dsp_text_rows(); }
    int drw_ncols() { return current_ ? current_->area.columns : display_.dsp_text_cols(); }

    ScreenPosition drw_getloc() { return display_.dsp_get_cursor(); }
    void drw_setloc(ScreenPosition position) { display_.dsp_set_cursor(position); }
    int drw_cursor_aux(int value) { return display_.dsp_cursor_aux(value); }

    /// Sends the colours of the display attribute. The three routines that clear do so first.
    void drw_colours() { send_colours(_VDSPATTR()); }
    void drw_clrscr();
    void drw_clreol();
    /// `drw_clrscr` with the cursor at the start of the row; the cursor is put back.
    void drw_clrrow(int row);

    /// The driver cannot keep a cell's colours, so every run is written in its attribute.
    void drw_write(const CellRun& run);

    /// Announces the window's area in the background colour of its style. It lives until it is closed.
    drw_window& drw_open(const CellArea& area, int style);
    void drw_close(drw_window& window);

    /// Makes the window and its style current, and gives the one before. Null brings back the saved style.
    drw_window* drw_select(drw_window* window);
    drw_window* drw_current() const { return current_; }
    void drw_save_style() { saved_style_ = VSTGETCUR(); }

    /// There must be a current window.
    Point drw_origin() const;

    /// Tells the driver that a rectangle is taken for text. It knows one at a time.
    void drw_area(const CellArea& area, int value);
    void drw_area_end();

    /// Called at the end of an area that the driver could not save the picture under.
    void drw_set_redraw(std::function<void()> hook) { redraw_ = std::move(hook); }

private:
    void send_colours(int attribute);
    void choose_display_target();

    schematic::GraphicDisplay& display_;
    Pool<drw_window> windows_{8};
    drw_window* current_ = nullptr;
    int saved_style_ = normal_style;
    bool area_active_ = false;
    bool picture_hidden_ = false;
    std::function<void()> redraw_;
};

} // namespace quastell::vdx
