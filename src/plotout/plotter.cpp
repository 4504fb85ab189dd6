/*
 * Routes moves, draws and arcs to the printer's page or to the driver, as the device's mode says.
 * Points are mirrored first and then clamped to the sheet, and `out_point` counts them and hands
 * them on. Arcs go to a driver whole if it can draw them, and otherwise become chords through
 * `plot_draw`. `last_` and `rests_at_last_draw` together tell whether a pen already stands at the
 * end of the last draw, which saves a move.
 */
#include "plotout/plotter.h"

#include "foundation/geom/trigonometry.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

// The count on the screen is brought up to date only this often, so that showing it does not slow the plot.
constexpr int moves_per_count = 127;
constexpr int draws_per_count = 123;

constexpr Box sheet = {{0, 0}, {largest_plot_coordinate, largest_plot_coordinate}};

Point onto_sheet(Point p) {
    return {std::clamp(p.x, sheet.min.x, sheet.max.x), std::clamp(p.y, sheet.min.y, sheet.max.y)};
}

} // namespace

// The parts keep hold of one another, and members are built in the order of the header, so
// `device` has to stay ahead of `driver`, and both ahead of `tools`.
Plotter::Plotter(int units_per_inch, const stroke_font& font, PlotHooks& program_hooks, PlotConsole& user_console)
    : hooks(program_hooks),
      console(user_console),
      device(units_per_inch),
      driver(device, console),
      tools(device, driver, hooks, console),
      port(device, console),
      band(device, port, console),
      page(device, band, port, hooks),
      chain(*this),
      font_(font) {}

void Plotter::plot_move(Point to) {
    move_raw(device.mirrored(to));
    // Moves and draws share one count, and a move looks only for multiples of 127: it shows 254
    // but passes over 246, which a draw would show.
    if (device.point_count % moves_per_count == 0)
        show_point_count();
}

void Plotter::plot_draw(Point to) {
    draw_raw(device.mirrored(to));
    if (device.point_count % draws_per_count == 0)
        show_point_count();
}

void Plotter::plot_arc(const PlotArc& arc) {
    PlotArc drawn = arc;
    drawn.radius = std::max(arc.radius, 1);
    if (device.printer_mode && !page.disc_visible(arc.centre, arc.radius + pen_width()))
        plot_draw(arc.end); // The chord is as far from the band as the arc, and the next line must start at its end.
    else if (driver_can_draw(drawn))
        plot_arc_drv(drawn);
    else
        arc_points(device.arc_chord_k, arc.start, arc.centre, drawn.radius, arc.sweep, [&](Point p) { plot_draw(p); });
}

void Plotter::plot_circle(Point centre, int radius) {
    const Point top = centre + Point{0, radius};
    // Start and end are the same point, so only the sweep tells a full circle from nothing.
    plot_arc({.start = top, .centre = centre, .end = top, .radius = radius, .sweep = full_turn});
}

void Plotter::plot_move_rel(Point origin, Point offset, Angle angle) {
    plot_move(origin + rotate_point(offset, angle));
}

void Plotter::plot_draw_rel(Point origin, Point offset, Angle angle) {
    plot_draw(origin + rotate_point(offset, angle));
}

void Plotter::plot_arc_rel(Point origin, const PlotArc& offsets, Angle angle) {
    plot_arc({.start = origin + rotate_point(offsets.start, angle),
              .centre = origin + rotate_point(offsets.centre, angle),
              .end = origin + rotate_point(offsets.end, angle),
              .radius = offsets.radius,
              .sweep = offsets.sweep});
}

void Plotter::pen_up_any(bool flag) {
    if (device.printer_mode)
        page.prt_flush_points();
    else
        driver.drv_pen_up(flag);
}

void Plotter::pen_down_any(bool flag) {
    if (device.printer_mode)
        page.prt_pen_down();
    else
        driver.drv_pen_down(flag);
}

int Plotter::plot_pen(int colour, int width) {
    // A width that comes to no dots at all gives 0 without choosing a tool. A width of 0 itself
    // goes on to the choice below.
    if (width != 0 && device.dev_len_x(width) == 0)
        return device.cur_pen_width = 0;
    // `last_colour` keeps the pen colour that was set before.
    if (colour != last_colour)
        device.pen_colour = colour;
    if (device.printer_mode)
        return device.cur_pen_width = width;
    if (device.photoplot)
        return device.cur_pen_width = tools.find_aperture(width, ApertureUse::draw, device.tool_excess()).size;
    // The tool found may be wider or narrower than asked, so callers must go by the width
    // returned.
    return device.cur_pen_width = tools.choose_pen(device.pen_colour, width, device.tool_excess());
}

void Plotter::put_chain() {
    hooks.put_chain(chain, fills_chains());
}

void Plotter::plot_layer(std::string_view name) {
    device.layer_name = name.substr(0, drivers::layer_block::longest_name);
    if (!device.printer_mode)
        driver.drv_layer(name);
}

void Plotter::plot_reset() {
    // Saved now because `drv_query` clears it.
    const bool pen_was_down = device.pen_down;
    if (!driver.drv_query()) {
        device.device_error = true;
        return;
    }
    last_ = {};
    // A DXF file goes on with the next job, and its driver has an entity to finish.
    device.pen_down = pen_was_down && device.has_dxf;
    if (device.photoplot)
        tools.aper_reset();
}

void Plotter::move_raw(Point to) {
    const Point target = onto_sheet(to);
    const bool is_pen_plot = !device.photoplot && !device.has_dxf && !device.printer_mode;
    // A raised pen that already rests at the end of the last draw needs no move, but only pen
    // plots leave it out; other devices get every move.
    if (device.pen_down)
        pen_up_any();
    else if (is_pen_plot && device.rests_at_last_draw && target == last_)
        return;
    out_point(target);
    // `last_` changes with draws only. After a draw to A, a move to B clears the flag, and a move
    // back to A sets it again.
    device.rests_at_last_draw = target == last_;
}

void Plotter::draw_raw(Point to) {
    if (!device.pen_down)
        pen_down_any();
    // Stored after clamping, since `move_raw` compares it with a clamped target.
    last_ = onto_sheet(to);
    out_point(last_);
    device.rests_at_last_draw = true;
}

void Plotter::out_point(Point p) {
    ++device.point_count;
    if (device.printer_mode)
        page.prt_line_to(p);
    else
        driver.drv_moveto(p);
}

/// An arc that leaves the sheet is cut into chords, which can be kept on its edge.
bool Plotter::driver_can_draw(const PlotArc& arc) const {
    if (!device.has_arcs || device.printer_mode)
        return false;
    const auto on_sheet = [this](Point p) { return sheet.contains(Point{device.reflect_x(p.x), p.y}); };
    const Point reach = {arc.radius, arc.radius};
    // If the square around the whole circle fits, so does the arc. Otherwise its points decide:
    // unmirrored, centre (100, 100) with radius 150 reaches -50, yet the quarter from (250, 100)
    // to (100, 250) stays on the sheet.
    if (on_sheet(arc.centre - reach) && on_sheet(arc.centre + reach))
        return true;
    bool stays = on_sheet(arc.start) && on_sheet(arc.end);
    arc_points(device.arc_chord_k, arc.start, arc.centre, arc.radius, arc.sweep,
               [&](Point p) { stays = stays && on_sheet(p); });
    return stays;
}

void Plotter::plot_arc_drv(const PlotArc& arc) {
    constexpr int shortest_chord = 5;
    const auto to_device = [this](Point p) { return device.device_point({device.reflect_x(p.x), p.y}); };
    const Angle step = arc_step(device.arc_chord_k, arc.radius, arc.sweep);
    // The chord is twice the radius times the sine of half the step: radius 1000 and 10 degrees
    // give 174. The product is formed in 64 bits and divided last, so it neither overflows nor
    // loses the fraction early.
    const auto chord = static_cast<int>(std::int64_t{sin64(step / 2)} * 2 * arc.radius / trig_scale);
    pen_down_any(true);
    // Mirroring reverses the sense of rotation, so the sweep changes its sign along with the
    // points.
    driver.drv_arc({.centre = to_device(arc.centre),
                    .end = to_device(arc.end),
                    .sweep = device.mirror ? -arc.sweep : arc.sweep,
                    .step = step,
                    .chord = std::max(chord, shortest_chord)});
    // The arc's end is not stored in `last_`. Were the flag left set, a move back to the last
    // draw's end would be dropped although the pen has left it.
    device.rests_at_last_draw = false;
}

} // namespace quastell::plotout
