#include "foundation/geom/hatch.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quastell {
namespace {

/// A direction is hatched by turning the area until that direction is horizontal, or its opposite is.
struct Pass {
    HatchDirections direction;
    Angle turn;
};

constexpr Pass passes[] = {
    {HatchDirections::horizontal, no_turn},
    {HatchDirections::vertical, quarter_turn},
    {HatchDirections::rising, full_turn - eighth_turn},
    {HatchDirections::falling, eighth_turn},
};

bool includes(HatchDirections set, HatchDirections direction) {
    if (set == HatchDirections{})
        return direction == HatchDirections::horizontal;
    return (set | direction) == set;
}

/// A side of a polygon that is not horizontal, and the rows on which it counts as a crossing.
struct Edge {
    Point from;
    Point to;
    int lowest_row = 0;
    int highest_row = 0;

    Edge(Point start, Point end)
        : from(start), to(end), lowest_row(std::min(start.y, end.y)), highest_row(std::max(start.y, end.y)) {}

    bool rises() const { return from.y < to.y; }

    void give_up_last_row() {
        if (rises())
            --highest_row;
        else
            ++lowest_row;
    }

    /// Within one unit of the true crossing.
    Point crossing(int y) const {
        const std::int64_t rise = to.y - from.y;
        const std::int64_t product = std::int64_t{y - from.y} * (to.x - from.x);
        const std::int64_t bias = (product < 0) != (rise < 0) ? rise / 2 : (1 - rise) / 2;
        return {from.x + static_cast<int>((product - bias) / rise), y};
    }
};

/// A vertex that the outline passes through counts once, for the edge that leaves it; a peak or a valley counts for
/// both of its edges. So every row has an even number of crossings.
void add_edges(const std::vector<Point>& outline, std::vector<Edge>& edges) {
    const std::size_t first = edges.size();
    for (std::size_t i = 0; i < outline.size(); ++i)
        if (const Point next = outline[(i + 1) % outline.size()]; outline[i].y != next.y)
            edges.emplace_back(outline[i], next);
    for (std::size_t i = first; i < edges.size(); ++i)
        if (edges[i].rises() == edges[i + 1 < edges.size() ? i + 1 : first].rises())
            edges[i].give_up_last_row();
}

/// Climbs through an area row by row and looks only at the edges that span the row.
class RowScanner {
public:
    explicit RowScanner(const poly_list& area) {
        for (const gpoly& polygon : area)
            add_edges(polygon.points, waiting_);
        std::sort(waiting_.begin(), waiting_.end(),
                  [](const Edge& a, const Edge& b) { return a.lowest_row > b.lowest_row; });
    }

    bool done() const { return active_.empty() && waiting_.empty(); }

    /// The first of the rows y, y + step, ... that may hold a crossing. Not to be asked when `done`.
    std::int64_t next_row(std::int64_t y, std::int64_t step) const {
        const std::int64_t gap = active_.empty() ? waiting_.back().lowest_row - y : 0;
        return gap > 0 ? y + (gap + step - 1) / step * step : y;
    }

    /// The crossings of a row above all earlier ones, from left to right.
    const std::vector<Point>& crossings(std::int64_t y) {
        for (; !waiting_.empty() && waiting_.back().lowest_row <= y; waiting_.pop_back())
            active_.push_back(waiting_.back());
        std::erase_if(active_, [y](const Edge& edge) { return edge.highest_row < y; });
        crossings_.clear();
        for (const Edge& edge : active_)
            crossings_.push_back(edge.crossing(static_cast<int>(y)));
        std::sort(crossings_.begin(), crossings_.end(), [](Point a, Point b) { return hatch_cmp_x(a, b) < 0; });
        return crossings_;
    }

private:
    std::vector<Edge> waiting_; ///< The lowest is last.
    std::vector<Edge> active_;
    std::vector<Point> crossings_;
};

void draw_row(const std::vector<Point>& crossings, int pen_width, HatchStroke draw) {
    const Point inset{pen_width >> 1, 0};
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const Point left = crossings[i] + inset;
        const Point right = crossings[i + 1] - inset;
        if (left.x < right.x)
            draw(left, right);
    }
}

} // namespace

void hatch_scan(const poly_list& area, int step, int pen_width, HatchStroke draw) {
    if (area.empty())
        return;
    const auto lower = [](const gpoly& a, const gpoly& b) { return a.box.min.y < b.box.min.y; };
    const int spacing = std::max(step, 1);
    RowScanner scanner(area);
    for (std::int64_t y = std::min_element(area.begin(), area.end(), lower)->box.min.y; !scanner.done(); y += spacing) {
        y = scanner.next_row(y, spacing);
        draw_row(scanner.crossings(y), pen_width, draw);
    }
}

void hatch_fill(const poly_list& area, HatchDirections directions, int step, int pen_width, HatchStroke draw) {
    poly_list turned;
    for (const Pass& pass : passes) {
        if (!includes(directions, pass.direction))
            continue;
        poly_list_rotate_into(area, turned, pass.turn);
        hatch_scan(turned, step, pen_width,
                   [&](Point from, Point to) { draw(unrotate_point(from, pass.turn), unrotate_point(to, pass.turn)); });
    }
}

} // namespace quastell
