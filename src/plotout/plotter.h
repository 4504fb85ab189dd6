// The one surface that a program draws on. Whether a line becomes a pen stroke, an exposure or dots of a printer's
// band follows from the mode in `device`.
//
// Positions are device units of the plot, before mirroring: the caller scales them and adds the margins. They may
// be negative, and end up on the edge then. This header brings the working part of the library with it; what talks
// to the user is in dialogs/.
#pragma once

#include "foundation/font/stroke_font.h"
#include "plotout/contour/contour.h"
#include "plotout/device/plot_console.h"
#include "plotout/device/plot_device.h"
#include "plotout/device/plot_geometry.h"
#include "plotout/device/plot_hooks.h"
#include "plotout/driver/plot_driver.h"
#include "plotout/printer/band.h"
#include "plotout/printer/page.h"
#include "plotout/printer/port.h"
#include "plotout/tools/tool_changer.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell::plotout {

/// How a text is plotted, in design units.
struct TextFormat {
    int advance = 0; ///< negative for mirror writing
    int height = 0;
    int stroke = 0;
    Angle angle;
    bool oversize = false; ///< grown by the job's oversize
};

class Plotter {
public:
    /// The font, the hooks and the console outlive the plotter, and are not used before the first plot.
    Plotter(int units_per_inch, const stroke_font& font, PlotHooks& program_hooks, PlotConsole& user_console);
    Plotter(const Plotter&) = delete;
    Plotter& operator=(const Plotter&) = delete;

    PlotHooks& hooks;
    PlotConsole& console;
    plot_device device;
    PlotDriver driver;
    ToolChanger tools;
    PrinterPort port;
    prt_band band;
    PrinterPage page;

    /// The chain that tracks and texts are built in.
    contour chain;

    void plot_move(Point to);
    void plot_draw(Point to);

    /// The caller has moved to the start.
    void plot_arc(const PlotArc& arc);

    /// A full circle, begun at the top; the caller has moved there.
    void plot_circle(Point centre, int radius);

    /// The same, given as offsets from `origin` that are turned by the angle.
    void plot_move_rel(Point origin, Point offset, Angle angle);
    void plot_draw_rel(Point origin, Point offset, Angle angle);
    void plot_arc_rel(Point origin, const PlotArc& offsets, Angle angle);

    /// Lifts or lowers the pen of whichever device it is. The flag is passed on to a driver.
    void pen_up_any(bool flag = false);
    void pen_down_any(bool flag = false);

    /// Chooses the tool for lines of that width and gives its real width; 0 for a line too thin to show.
    int plot_pen(int colour, int width);
    int pen_width() const { return device.cur_pen_width; }
    void clear_pen_width() { device.cur_pen_width = 0; }

    /// A round pad; on a documentation plot, its outline.
    void plot_pad(int diameter, Point centre, int colour);

    /// Flashes the aperture that the design names for a pad.
    void flash_pad(int d_code, Point centre);

    /// Writes in the last colour. The position is not mirrored, and neither is the text.
    void plot_text(Point position, const TextFormat& format, std::string_view text);

    /// A text that is mirrored with its job. In a mirrored job the angle counts clockwise, so a caller that wants
    /// the mirror image of a turned text passes a full turn less its angle.
    void plot_label(Point position, TextFormat format, std::string_view text);

    /// What `plot_text` covers when it uses the stroke font, without oversize.
    Box stroke_text_box(Point position, const TextFormat& format, std::string_view text) const;

    /// Adds a segment to the chain. Unless it starts where the last one ended, that chain is put out first,
    /// without mirroring.
    void chain_segment(Point from, Point to, int width, int colour);

    /// Puts out `chain` through the program's hook: filled for artwork, except on a printer.
    void put_chain();
    bool fills_chains() const { return device.artwork && !device.printer_mode; }

    void plot_layer(std::string_view name);
    std::string get_layer_name() const { return device.layer_name; }

    /// After each job of a driver: forgets pen, tool and position.
    void plot_reset();

private:
    void move_raw(Point to);
    void draw_raw(Point to);
    void out_point(Point p);
    void show_point_count() { console.show_point_count(device.point_count); }

    bool driver_can_draw(const PlotArc& arc) const;
    void plot_arc_drv(const PlotArc& arc);

    void photo_round_pad(int diameter, Point centre, int excess);
    void pen_round_pad(int diameter, Point centre, int colour, int excess);
    void paint_rings(Point centre, int radius, int step);
    void move_for_flash(Point centre);

    void write_driver_text(Point position, const TextFormat& format, std::string_view text);
    void write_stroke_text(Point position, const TextFormat& format, std::string_view text, int extra_height);
    void draw_strokes(int text_pen_width, FunctionRef<void(StrokeCallback)> source);

    const stroke_font& font_;
    Point last_;                     ///< the end of the last draw, after mirroring
    std::optional<Point> chain_end_; ///< of the last `chain_segment`
};

} // namespace quastell::plotout
