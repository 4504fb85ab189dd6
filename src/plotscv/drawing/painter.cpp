/*
 * Draws the figures of a sheet and tells beforehand how far each reaches. Both go through place,
 * which scales a point to dots, adds the margins and then turns it if the plot is rotated, so a
 * box from reach fits what draw puts down. Paths are gathered in the plotter's chain and put down
 * by put_chain, whose hook reads the line style from chain_style; that must therefore be set while
 * the chain is still waiting. Labels and junctions go to the plotter directly.
 */
#include "plotscv/drawing/painter.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace quastell::plotscv {
namespace {

constexpr int text_lw = 6;
constexpr int widest_junction_pen = 6;

/// A photoplotter paints a wider line in several strokes, which keeps its ends square.
constexpr int widest_aperture = 25;

// Stands for a figure whose reach is not worked out, so that it is not taken to lie outside some
// area.
constexpr Box everywhere = Box{}.grown(coordinate_limit);

// Lets place scale the bare length and put the sign back, so that -7 and 7 are rounded alike.
int with_sign_of(int model, int size) {
    return model < 0 ? -size : size;
}

} // namespace

Painter::Painter(plotout::Plotter& plot, SheetHooks& hooks, JunctionStyle junctions, bool rotate_plot)
    : plot_(plot),
      device_(plot.device),
      hooks_(hooks),
      junctions_(junctions),
      rotated_(rotate_plot && !plot.device.printer_mode) {}

void Painter::draw(const Figure& figure, int colour) {
    // The type of the shape picks the overload. A new kind of figure needs one of its own in draw
    // and in reach: without it the shape would convert back to a Figure and the call would repeat
    // without end.
    std::visit([&](const auto& shape) { draw(shape, colour); }, figure);
}

Box Painter::reach(const Figure& figure) const {
    return std::visit([&](const auto& shape) { return reach(shape); }, figure);
}

void Painter::draw(const Path& path, int colour) {
    start_chain(place(path.start), path.kind, colour);
    for (const Step& step : path.steps) {
        // A chain has one width and style, so a change comes before the step that it holds for.
        if (step.new_kind)
            restart_chain(*step.new_kind, colour);
        if (step.sweep)
            plot_.chain.arc_chain(place(step.point), *step.sweep);
        else
            plot_.chain.extend_chain(place(step.point));
    }
    plot_.put_chain();
}

void Painter::draw(const Label& label, int colour) {
    // The style of the last path is still set here, and must not break up the strokes of the
    // letters.
    hooks_.chain_style = LineStyle::solid;
    plot_.plot_pen(colour, device_.dev_len_x(text_lw));
    plot_.plot_label(place(label.start), text_format(label), label.text);
}

void Painter::draw(const Junction& junction, int colour) {
    if (junctions_.off)
        return;
    // On a printed page the flag also moves the plot, so it must stay as it is; a printer fills every disc.
    const bool artwork = std::exchange(device_.artwork, junctions_.filled || device_.printer_mode);
    if (junctions_.round)
        plot_.plot_pad(junction.size, place(junction.centre), colour);
    else
        junction_square(junction.size, place(junction.centre), colour);
    device_.artwork = artwork;
}

/// An arc counts with its whole circle.
Box Painter::reach(const Path& path) const {
    Point pen = place(path.start);
    Box box{pen, pen};
    int widest = device_.scale_len_x(path.kind.width);
    for (const Step& step : path.steps) {
        const Point point = place(step.point);
        // A line counts as an arc of radius 0, which ends at its own point. For an arc around
        // (0,0) from (100,0) the radius is 100, the box grows to 100 on all sides, and the pen
        // moves on along the circle by the sweep.
        const auto [radius, start] = step.sweep ? plotout::dist_angle(point, pen) : Polar{};
        // Keeps a huge circle out of the box arithmetic.
        if (radius > plotout::largest_plot_coordinate)
            return everywhere;
        box = box.including(Box{point, point}.grown(radius));
        pen = plotout::circle_point(point, radius, start + step.sweep.value_or(no_turn));
        if (step.new_kind)
            widest = std::max(widest, device_.scale_len_x(step.new_kind->width));
    }
    return box.grown(widest);
}

Box Painter::reach(const Label& label) const {
    return plot_.stroke_text_box(place(label.start), text_format(label), label.text);
}

Box Painter::reach(const Junction& junction) const {
    const Point centre = place(junction.centre);
    return Box{centre, centre}.grown(junction.size + widest_junction_pen);
}

void Painter::start_chain(Point start, LineKind kind, int colour) {
    const int width = device_.scale_len_x(kind.width);
    // plot_pen returns the pen that is really in use, and the chain needs it to cover the width. A
    // photoplotter asked for a width of 40 gets a request for 25.
    const int pen = plot_.plot_pen(colour, device_.photoplot ? std::min(width, widest_aperture) : width);
    hooks_.chain_style = kind.style;
    plot_.chain.start_chain({width, pen, plotout::track_margin(width)}, start);
}

void Painter::restart_chain(LineKind kind, int colour) {
    // Copied first, because putting the chain may free its links. The point is in dots already and
    // must not be placed again.
    const Point end = plot_.chain.last_link().point;
    plot_.put_chain();
    start_chain(end, kind, colour);
}

/// A filled one is a spiral of squares from the outside in.
void Painter::junction_square(int size, Point centre, int colour) {
    const int pen = plot_.plot_pen(colour, std::min(size, widest_junction_pen));
    // At least 1, or the loop would not end. A size of 20 with a pen of 6 and an overlap of 80
    // gives a step of 4 and an outermost half size of 7, so squares are drawn at 7 and 3.
    const auto step = static_cast<int>(std::max<std::int64_t>(std::int64_t{pen} * device_.overlap / 100, 1));
    const int outermost = std::max(size - pen, 0) / 2;
    square_path(outermost, centre, true);
    if (junctions_.filled)
        for (int half_size = outermost - step; half_size > 0; half_size -= step)
            square_path(half_size, centre, false);
}

void Painter::square_path(int half_size, Point centre, bool first) {
    const Box square = Box{centre, centre}.grown(half_size);
    // Only the outermost square is reached with the pen up. Each inner one is joined to it by a
    // short stroke within the junction.
    if (first)
        plot_.plot_move(square.min);
    else
        plot_.plot_draw(square.min);
    plot_.plot_draw({square.min.x, square.max.y});
    plot_.plot_draw(square.max);
    plot_.plot_draw({square.max.x, square.min.y});
    plot_.plot_draw(square.min);
}

Point Painter::place(Point p) const {
    const Point placed{device_.margin_x + with_sign_of(p.x, device_.scale_len_x(std::abs(p.x))),
                       device_.margin_y + with_sign_of(p.y, device_.scale_len_y(std::abs(p.y)))};
    return rotated_ ? rotate_plot_point(placed) : placed;
}

Point Painter::rotate_plot_point(Point p) const {
    // With a board_h of 800 and a margin_y of 10, the heights 10 to 810 become x from 810 down to
    // 10, so the turned plot keeps its margin.
    return {device_.board_h + 2 * device_.margin_y - p.y, p.x};
}

plotout::TextFormat Painter::text_format(const Label& label) const {
    // Only the percentage is applied here, rounded to the nearest: 45 at a scale of 50 gives 23.
    // The stroke keeps its width at every scale.
    const auto scaled = [&](int length) { return (length * device_.scale + 50) / 100; };
    return {.advance = scaled(label.advance),
            .height = scaled(label.height),
            .stroke = text_lw,
            .angle = rotated_ ? (label.angle + quarter_turn) % full_turn : label.angle};
}

} // namespace quastell::plotscv
