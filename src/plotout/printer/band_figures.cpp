// Lines, outlines and filled polygons as dots of the current band.
#include "foundation/support/core/integers.h"
#include "plotout/printer/band.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

/// One flank of a polygon, followed from its top vertex down.
class Flank {
public:
    /// Each step goes `stride` points further round the polygon.
    Flank(std::span<const Point> polygon, std::size_t top, std::size_t stride, int bottom)
        : polygon_(polygon), next_(top), stride_(stride), bottom_(bottom), to_(polygon[top]) {
        take_next_edge();
    }

    /// Where the flank crosses a row. Rows come in rising order.
    int x_at(int y) {
        while (y >= to_.y && to_.y < bottom_)
            take_next_edge();
        const int x = round32(from_.x + (y - from_.y) * slant_);
        return std::clamp(x, std::min(from_.x, to_.x), std::max(from_.x, to_.x));
    }

private:
    void take_next_edge() {
        next_ += stride_;
        if (next_ >= polygon_.size())
            next_ -= polygon_.size();
        from_ = to_;
        to_ = polygon_[next_];
        slant_ = to_.y > from_.y ? static_cast<double>(to_.x - from_.x) / (to_.y - from_.y) : 0;
    }

    std::span<const Point> polygon_;
    std::size_t next_;
    std::size_t stride_;
    int bottom_;
    Point from_;
    Point to_;
    double slant_ = 0;
};

/// The nearest dot to a position in the band. One that rounding has taken just past `last` is pulled back.
int to_dot(int position, int last, int dpi) {
    constexpr int rounding_slack = 10;
    if (position > last && position <= last + rounding_slack)
        position = last;
    return (std::clamp(position, 0, largest_plot_coordinate) * dpi + printer_units_per_inch / 2) /
           printer_units_per_inch;
}

} // namespace

void prt_band::prt_segment(Point from, Point to) {
    const Point first = to_dots(from);
    const Point last = to_dots(to);
    if (first.x == last.x)
        image_.prt_vline(first.x, first.y, last.y);
    else if (first.y == last.y)
        image_.prt_hline(first.x, first.y, last.x);
    else
        image_.prt_sloped_line(first, last);
}

void prt_band::prt_polyline(std::span<const Point> points) {
    for (std::size_t i = 1; i < points.size(); ++i)
        prt_segment(points[i - 1], points[i]);
}

void prt_band::prt_outline(std::span<const Point> points) {
    if (points.empty())
        return;
    prt_polyline(points);
    prt_segment(points.back(), points.front());
    if (fill_ == FillMode::filled)
        prt_fill(points);
}

void prt_band::prt_fill(std::span<const Point> points) {
    const auto by_row = [](Point a, Point b) { return a.y < b.y; };
    if (const auto [top, bottom] = std::minmax_element(points.begin(), points.end(), by_row);
        points.empty() || bottom->y - top->y < geometry_.y_pitch)
        return;

    // The rows are spanned between the same dots that the edges run between, so no pinhole is left along an edge.
    corner_dots_.clear();
    for (const Point p : points)
        corner_dots_.push_back(to_dots(p));
    const auto [top, bottom] = std::minmax_element(corner_dots_.begin(), corner_dots_.end(), by_row);
    const auto top_index = static_cast<std::size_t>(top - corner_dots_.begin());
    Flank forwards(corner_dots_, top_index, 1, bottom->y);
    Flank backwards(corner_dots_, top_index, points.size() - 1, bottom->y);
    for (int row = top->y; row <= bottom->y; ++row)
        image_.prt_hline(forwards.x_at(row), row, backwards.x_at(row));
}

Point prt_band::to_dots(Point p) const {
    return {to_dot(p.x, geometry_.print_width, geometry_.printer.x_dpi),
            to_dot(p.y, 2 * geometry_.y_pitch + geometry_.band_step - 1, geometry_.printer.y_dpi)};
}

} // namespace quastell::plotout
