/*
 * Cuts polygons and lines against one window edge at a time, using the same half-plane test and
 * crossing calculation for both. Crossings are worked out for upright edges only; for a level edge
 * X and Y are swapped before and after. A polygon needs a call for each edge, while a line meets
 * all four in one call.
 */
#include "plotout/device/clipping.h"

#include "foundation/support/core/integers.h"

namespace quastell::plotout {
namespace {

/// One edge of a window, with the half plane that it keeps.
struct Edge {
    WindowSide side;
    int value;

    bool is_upright() const { return side == WindowSide::x_min || side == WindowSide::x_max; }

    bool keeps(Point p) const {
        const int across = is_upright() ? p.x : p.y;
        return side == WindowSide::x_min || side == WindowSide::y_min ? across >= value : across <= value;
    }

    /// Always measured from the outer point, so that two figures that share a line cut it at the same place.
    Point crossing(Point outside, Point inside) const {
        // Callers pass points on opposite sides of the edge, so their X differs and the fallback
        // is not reached.
        if (is_upright())
            return intersect_at(outside, inside, value).value_or(inside);
        return transposed(intersect_at(transposed(outside), transposed(inside), value).value_or(transposed(inside)));
    }

    static Point transposed(Point p) { return {p.y, p.x}; }
};

void clip(std::vector<Point>& polygon, Edge edge) {
    if (polygon.empty())
        return;
    // The result grows behind the given points and then takes their place, so a list with room allocates nothing.
    const std::size_t given = polygon.size();
    // Beginning with the last point brings in the closing side. Cutting the square (0,0), (10,0),
    // (10,10), (0,10) at a lower X of 4 gives (4,0), (10,0), (10,10), (4,10).
    Point previous = polygon.back();
    for (std::size_t i = 0; i < given; ++i) {
        // This must be a copy, since `push_back` may move the storage.
        const Point current = polygon[i];
        if (edge.keeps(current) != edge.keeps(previous))
            polygon.push_back(edge.keeps(current) ? edge.crossing(previous, current)
                                                  : edge.crossing(current, previous));
        if (edge.keeps(current))
            polygon.push_back(current);
        previous = current;
    }
    polygon.erase(polygon.begin(), polygon.begin() + static_cast<std::ptrdiff_t>(given));
}

} // namespace

WindowSide clamp_to_window(const Box& window, Point& p) {
    const auto put = [](int& coordinate, int edge, WindowSide side) {
        coordinate = edge;
        return side;
    };
    // A point beyond a corner needs a second call: in a window from 0 to 100, (-5,120) first
    // becomes (0,120), then (0,100).
    if (p.x < window.min.x)
        return put(p.x, window.min.x, WindowSide::x_min);
    if (p.x > window.max.x)
        return put(p.x, window.max.x, WindowSide::x_max);
    if (p.y < window.min.y)
        return put(p.y, window.min.y, WindowSide::y_min);
    if (p.y > window.max.y)
        return put(p.y, window.max.y, WindowSide::y_max);
    return WindowSide::inside;
}

int interpolate_at(Point a, Point b, int x) {
    return clamp32(a.y + rounded_div(std::int64_t{b.y - a.y} * (x - a.x), b.x - a.x));
}

std::optional<Point> intersect_at(Point a, Point b, int x) {
    if (a.x == b.x)
        return std::nullopt;
    return Point{x, interpolate_at(a, b, x)};
}

bool clip_line(const Box& window, Point& from, Point& to) {
    const Edge edges[] = {{WindowSide::x_min, window.min.x},
                          {WindowSide::x_max, window.max.x},
                          {WindowSide::y_max, window.max.y},
                          {WindowSide::y_min, window.min.y}};
    for (const Edge& edge : edges) {
        // Earlier cuts can bring this about: in a window from 0 to 10, the line (-10,5) to (5,20)
        // is cut to start at (0,15), then lies wholly above. The end points keep such cuts even
        // when the result is false.
        if (!edge.keeps(from) && !edge.keeps(to))
            return false;
        if (!edge.keeps(from))
            from = edge.crossing(from, to);
        else if (!edge.keeps(to))
            to = edge.crossing(to, from);
    }
    return true;
}

void clip_x_min(std::vector<Point>& polygon, int edge) {
    clip(polygon, {WindowSide::x_min, edge});
}
void clip_x_max(std::vector<Point>& polygon, int edge) {
    clip(polygon, {WindowSide::x_max, edge});
}
void clip_y_min(std::vector<Point>& polygon, int edge) {
    clip(polygon, {WindowSide::y_min, edge});
}
void clip_y_max(std::vector<Point>& polygon, int edge) {
    clip(polygon, {WindowSide::y_max, edge});
}

} // namespace quastell::plotout
