// The display on which a sheet is shown: the text and drawing operations of its driver, and drawing in the sheet's
// own coordinates through a window.
#pragma once

#include "foundation/geom/pools.h"
#include "foundation/ui/input/graphics.h"

#include <optional>
#include <string_view>

namespace quastell::schematic {

/// Which part of the drawing is shown, and where. In the drawing y runs upward, on the screen downward.
struct WorldView {
    Point origin;  ///< the point of the drawing at the window's lower left corner
    int scale = 1; ///< drawing units per screen unit, at least 1
    gbox window;   ///< on the screen
    gbox clip;     ///< in the drawing

    int to_screen(int length) const { return (length + scale / 2) / scale; }
    Point to_screen(Point p) const {
        return {window.min.x + to_screen(p.x - origin.x), window.max.y - to_screen(p.y - origin.y)};
    }
};

/// The colour value says how a figure goes onto the screen; its hue is in the drawing mode byte.
constexpr int reversible_colour = 0; ///< drawing it a second time takes it away
constexpr int opaque_colour = 1;

/// The operations without a comment are those of `ScreenGraphics`. Its drivers may be executables.
class GraphicDisplay {
public:
    bool dsp_load(std::string_view display_driver, std::string_view pointer_driver) {
        return graphics_.gfx_open(display_driver, pointer_driver);
    }
    void dsp_unload() { graphics_.gfx_close(); }
    void dsp_suspend() { graphics_.gfx_suspend(); }
    void dsp_resume() { graphics_.gfx_resume(); }
    static int dsp_check() { return libdrv_check(); }

    /// For the capability override and the driver's other operations.
    ScreenGraphics& graphics() { return graphics_; }

    void dsp_text_colours(int foreground, int background, int spare = unchanged) {
        graphics_.gfx_text_colours(foreground, background, spare);
    }
    void dsp_put_char(char character) { graphics_.gfx_put_char(character); }
    void dsp_put_string(std::string_view text) { graphics_.gfx_put_string(text); }
    void dsp_text_clear() { graphics_.gfx_text_clear(); }
    void dsp_text_clear_eol() { graphics_.gfx_text_clear_eol(); }
    int dsp_text_rows() { return graphics_.gfx_text_rows(); }
    int dsp_text_cols() { return graphics_.gfx_text_cols(); }
    void dsp_set_cursor(ScreenPosition position) { graphics_.gfx_set_cursor(position); }
    ScreenPosition dsp_get_cursor() { return graphics_.gfx_get_cursor(); }
    int dsp_cursor_aux(int value) { return graphics_.gfx_cursor_aux(value); }

    void dsp_reset_state() { graphics_.gfx_reset_state(); }
    void dsp_style(const DrawingStyle& style) { graphics_.gfx_style(style); }
    int dsp_write_mode(int mode) { return graphics_.gfx_write_mode(mode); }
    void dsp_line(Point from, Point to, int width) { graphics_.gfx_line(from, to, width); }
    void dsp_box(Point corner, Point opposite) { graphics_.gfx_box(corner, opposite); }

    /// Until there is a view, nothing in drawing coordinates is visible.
    void set_view(const WorldView& view);
    int scale() const { return view_ ? view_->scale : 1; }

    /// Draws the part of the line that lies in the clip box; false when there is none.
    bool dsp_world_line(Point from, Point to, int width, const DrawingStyle& style);

    /// An opaque box within the clip box is one operation of the driver; any other is four lines.
    void dsp_world_box(Point corner, Point opposite, const DrawingStyle& style);

private:
    /// A driver that does its own scaling takes points and lengths as they are.
    template <class Measure>
    Measure for_driver(Measure measure) const {
        return graphics_.capability_override() ? measure : view_->to_screen(measure);
    }

    ScreenGraphics graphics_{{.accepts_executables = true}};
    std::optional<WorldView> view_;
    PooledLine line_;
    PooledBox box_;
};

} // namespace quastell::schematic
