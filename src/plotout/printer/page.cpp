/*
 * Turns the plotter's moves, discs and polygons into figures on the printed page and passes on the
 * part that falls into the current band. Points are converted to page coordinates, collected in
 * one shared point list or drawn as single lines, clipped to the band's window and shifted to its
 * corner. `prt_page_size` must run before points are converted, because it sets the shift and
 * height used for that. `set_clip_window` must follow each change of band, before anything is
 * drawn.
 */
#include "plotout/printer/page.h"

#include "foundation/support/core/bytes.h"
#include "plotout/device/clipping.h"
#include "plotout/device/plot_geometry.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

// Halves go up: with a pitch of 4, a width of 9 becomes 8 and 10 becomes 12.
int nearest_multiple(int value, int pitch) {
    return (value + pitch / 2) / pitch * pitch;
}

} // namespace

bool near_axis(Angle direction, Angle axis) {
    constexpr Angle tolerance{2000};
    // The remainder by a half turn makes both senses of the axis equal. A direction just short of
    // the axis then comes out close to a half turn, hence the second test.
    const Angle off = normalized(direction - axis) % half_turn;
    return off <= tolerance || off >= half_turn - tolerance;
}

bool PlotHooks::prt_thin_line(const PrinterPage& page, Point from, Point to, int width) {
    return page.prt_thin_line(from, to, width);
}

void PrinterPage::prt_defaults() {
    constexpr int area = 30000;
    device_.pen_down = false;
    device_.has_arcs = device_.has_text = device_.has_dxf = false;
    device_.x_res = device_.y_res = printer_units_per_inch;
    device_.tool_count = 1;
    device_.area_x = device_.area_y = area;
    device_.origin_x = device_.origin_y = 0;
    device_.set_arc_chord();
    // Emptied directly, since `prt_flush_points` would draw a polygon that was still open.
    point_list_.clear();
    polygon_mode_ = false;
}

PageSize PrinterPage::prt_page_size() {
    constexpr int smallest_shift = 50;
    page_shift = std::max(hooks_.max_pen_width(), smallest_shift);
    // Artwork has registration marks in its margins.
    const int marks = device_.artwork ? device_.margin_x : 0;
    // Half of `marks` is twice `artwork_margin`, once below the board and once above it.
    page_height = 2 * page_shift + device_.board_h + marks / 2;
    return {.width = 2 * page_shift + device_.board_w + device_.margin_x + 3 * marks / 4, .height = page_height};
}

bool PrinterPage::prt_send_text(std::string_view text) {
    return port_.port_send(bytes_of(text));
}

Point PrinterPage::prt_to_page(Point p) const {
    const int along = p.x + page_shift;
    const int up = p.y + page_shift + artwork_margin() - device_.margin_y;
    // With a shift of 50, a page height of 1000 and no margins, the point (200,300) goes to
    // (250,650) when rotated and to (350,250) when not.
    const Point page = band_.rotated ? Point{along, page_height - up} : Point{up, along};
    // A coordinate that is too large becomes 0, not the largest one allowed.
    const auto on_page = [](int value) { return value < 0 || value > largest_page_coordinate ? 0 : value; };
    return {on_page(page.x), on_page(page.y)};
}

// Undoes `prt_to_page`, except that positions left of or below the plot's origin are raised to 0.
Point PrinterPage::prt_from_page(Point p) const {
    const int along = band_.rotated ? p.x : p.y;
    const int up = band_.rotated ? page_height - p.y : p.x;
    return {std::max(along - page_shift, 0), std::max(up + device_.margin_y - artwork_margin() - page_shift, 0)};
}

void PrinterPage::set_clip_window(const Box& band_window) {
    clip_window_ = band_window;
    // On a rotated page Y runs the other way, so the converted corners may have swapped roles;
    // `spanning` takes them in either order.
    visible_window_ = Box::spanning(prt_from_page(band_window.min), prt_from_page(band_window.max));
}

void PrinterPage::prt_begin_polygon() {
    prt_flush_points();
    polygon_mode_ = true;
}

void PrinterPage::prt_end_polygon() {
    // Has to come before the mode is switched off, or the collected points would be dropped
    // undrawn.
    prt_flush_points();
    polygon_mode_ = false;
}

void PrinterPage::prt_flush_points() {
    if (polygon_mode_)
        prt_polygon();
    point_list_.clear();
    // With the pen up, the next `prt_line_to` only sets the start of a new line.
    device_.pen_down = false;
}

void PrinterPage::prt_line_to(Point mirrored_point) {
    const Point to = prt_to_page(mirrored_point);
    // In this mode each point counts as a corner, whether the pen is up or down, and `last_point_`
    // stays as it was.
    if (polygon_mode_) {
        prt_add_point(to);
        return;
    }
    if (device_.pen_down) {
        if (hooks_.prt_thin_line(*this, last_point_, to, device_.cur_pen_width))
            prt_line(last_point_, to);
        else
            prt_thick_line(last_point_, to);
    }
    last_point_ = to;
}

void PrinterPage::prt_disc(int diameter, Point centre) {
    // The disc is built in the same list, so points left from before must not become part of its
    // outline.
    prt_flush_points();
    prt_arc_points(prt_to_page(device_.mirrored(centre)), no_turn, full_turn, diameter / 2);
    prt_polygon();
}

void PrinterPage::prt_circle_point(Point centre, Angle direction, int radius) {
    prt_add_point(circle_point(centre, radius, direction));
}

void PrinterPage::prt_arc_points(Point centre, Angle from, Angle to, int radius) {
    radius = std::max(radius, 1);
    const Point start = circle_point(centre, radius, from);
    prt_add_point(start);
    arc_points(device_.arc_chord_k, start, centre, radius, to - from, [this](Point p) { prt_add_point(p); });
}

// Thin means less than one and a half dots across: with a pitch of 4, widths up to 5 pass and 6
// does not. Sloped lines never count as thin here.
bool PrinterPage::prt_thin_line(Point from, Point to, int width) const {
    if (from.x == to.x)
        return 2 * width < 3 * x_pitch();
    return from.y == to.y && 2 * width < 3 * y_pitch();
}

void PrinterPage::prt_line(Point from, Point to) {
    if (clip_line(clip_window_, from, to))
        band_.prt_segment(from - clip_window_.min, to - clip_window_.min);
}

void PrinterPage::prt_thick_line(Point from, Point to) {
    // Along an axis the width is a whole number of dots, so that equal tracks print equally wide.
    int width = device_.cur_pen_width;
    if (from.x == to.x)
        width = nearest_multiple(width, x_pitch());
    else if (from.y == to.y)
        width = nearest_multiple(width, y_pitch());

    const Angle direction = vector_angle(from, to);
    point_list_.clear();
    hooks_.prt_line_end(*this, from, direction, width);
    // The second end looks back along the line, so that both ends are traced in the same sense and
    // join into one closed outline.
    hooks_.prt_line_end(*this, to, direction + half_turn, width);
    prt_polygon();
}

/// Draws the part of the point list's polygon that lies in the band, and empties the list.
void PrinterPage::prt_polygon() {
    // Most of the work is saved for a polygon wholly inside the window. Otherwise it is cut at one
    // side after another, still in page coordinates, so the shift has to come afterwards.
    if (!std::all_of(point_list_.begin(), point_list_.end(), [this](Point p) { return clip_window_.contains(p); })) {
        clip_x_min(point_list_, clip_window_.min.x);
        clip_x_max(point_list_, clip_window_.max.x);
        clip_y_max(point_list_, clip_window_.max.y);
        clip_y_min(point_list_, clip_window_.min.y);
    }
    prt_shift_points();
    band_.prt_outline(point_list_);
    point_list_.clear();
}

/// From the page's coordinates to the band's.
void PrinterPage::prt_shift_points() {
    for (Point& p : point_list_)
        p -= clip_window_.min;
}

int PrinterPage::artwork_margin() const {
    return device_.artwork ? device_.margin_x / 4 : 0;
}

} // namespace quastell::plotout
