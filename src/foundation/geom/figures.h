// Segments, boxes, circles and arcs as small values. The questions asked of them are in intersection.h and
// nearest.h; pools.h offers the same figures as pooled records.
#pragma once

#include "foundation/geom/point.h"

#include <algorithm>
#include <cstdint>

namespace quastell {

enum class LineKind { any_angle = 0, horizontal = 1, vertical = 2, rising = 3, falling = 4 };

/// A segment. It has no direction: `first` is the left end, or the lower end of a vertical one.
class gline {
public:
    constexpr gline() = default;
    constexpr gline(Point a, Point b) : first_(std::min(a, b)), second_(std::max(a, b)) {}

    constexpr Point first() const { return first_; }
    constexpr Point second() const { return second_; }
    constexpr int dx() const { return second_.x - first_.x; }
    constexpr int dy() const { return second_.y - first_.y; }
    constexpr Box box() const { return Box::spanning(first_, second_); }

    /// A segment of no length is horizontal.
    constexpr LineKind kind() const {
        if (dy() == 0)
            return LineKind::horizontal;
        if (dx() == 0)
            return LineKind::vertical;
        if (dx() == dy())
            return LineKind::rising;
        return dx() == -dy() ? LineKind::falling : LineKind::any_angle;
    }

    /// The c of the line's equation dx * y - dy * x = c.
    constexpr std::int64_t constant() const {
        return std::int64_t{second_.x} * first_.y - std::int64_t{first_.x} * second_.y;
    }

    friend constexpr bool operator==(const gline&, const gline&) = default;

private:
    Point first_;
    Point second_;
};

constexpr void gline_set(gline& line, Point a, Point b) {
    line = {a, b};
}

using gbox = Box;

constexpr void gbox_set(gbox& box, Point a, Point b) {
    box = Box::spanning(a, b);
}

struct BoxEdges {
    gline bottom;
    gline top;
    gline left;
    gline right;
};

constexpr BoxEdges gbox_edges(const gbox& box) {
    const Point upper_left{box.min.x, box.max.y};
    const Point lower_right{box.max.x, box.min.y};
    return {{box.min, lower_right}, {upper_left, box.max}, {box.min, upper_left}, {lower_right, box.max}};
}

struct Circle {
    Point centre;
    int radius = 0;

    constexpr Box box() const { return Box{centre, centre}.grown(radius); }

    friend constexpr bool operator==(const Circle&, const Circle&) = default;
};

/// An arc that runs counter-clockwise from `start` to `end`, with start < end; either may be negative.
class garc {
public:
    garc() = default;

    /// A negative sweep gives the same arc run the other way. A sweep of nothing is the whole circle.
    garc(Point centre, int radius, Angle start, Angle sweep);

    /// A circle passes for an arc wherever one is asked for.
    garc(const Circle& circle) : circle_(circle), box_(circle.box()) {}

    const Circle& circle() const { return circle_; }
    Point centre() const { return circle_.centre; }
    int radius() const { return circle_.radius; }
    Angle start() const { return start_; }
    Angle end() const { return end_; }
    Angle sweep() const { return end_ - start_; }
    const Box& box() const { return box_; }

    /// The point of the full circle in that direction.
    Point point_at(Angle direction) const { return polar_to_xy(centre(), radius(), direction); }

    /// Whether the arc passes that direction, its ends included.
    bool covers(Angle direction) const { return normalized(direction - start_) <= sweep(); }

    friend bool operator==(const garc&, const garc&) = default;

private:
    Circle circle_;
    Angle start_ = -full_turn;
    Angle end_ = no_turn;
    Box box_;
};

struct ArcEnds {
    Point start;
    Point end;
};

void garc_set(garc& arc, Point centre, int radius, Angle start, Angle sweep);

/// Rebuilds the arc from its start and sweep. Unlike assignment this may shift both angles by a full turn: an arc
/// that ends at `full_turn` is copied as one that ends at `no_turn`.
void garc_copy(garc& destination, const garc& source);

ArcEnds garc_ends(const garc& arc);

/// Works out the bounding box, which `garc::box` has at hand.
Box garc_box(const garc& arc);

} // namespace quastell
