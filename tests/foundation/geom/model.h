// Plain floating-point geometry to judge the integer geometry by, and random figures to try both on.
#pragma once

#include "foundation/geom/figures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <ostream>
#include <random>

namespace quastell {

inline void PrintTo(Point p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(Angle angle, std::ostream* out) {
    *out << angle.units;
}

namespace model {

using Vector = std::complex<double>;

inline Vector real(Point p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}
inline double radians(Angle angle) {
    return angle.units * std::numbers::pi / half_turn.units;
}

/// The point at a share, 0 to 1, of the way along a figure.
inline Vector along(const gline& line, double share) {
    return real(line.first()) + share * real(line.second() - line.first());
}
inline Vector along(const garc& arc, double share) {
    return real(arc.centre()) + std::polar<double>(arc.radius(), radians(arc.start()) + share * radians(arc.sweep()));
}

inline double gap(Vector p, const gline& line) {
    const Vector span = real(line.second() - line.first());
    const double share = span == 0.0 ? 0 : ((p - real(line.first())) / span).real();
    return std::abs(p - along(line, std::clamp(share, 0.0, 1.0)));
}

inline double gap(Vector p, const garc& arc) {
    const Vector offset = p - real(arc.centre());
    const double past_start = std::numbers::pi + std::arg(-offset * std::polar(1.0, -radians(arc.start())));
    if (past_start <= radians(arc.sweep()))
        return std::abs(std::abs(offset) - arc.radius());
    return std::min(std::abs(p - along(arc, 0)), std::abs(p - along(arc, 1)));
}

/// Zero inside the box.
inline double gap(Vector p, const Box& box) {
    return std::abs(p - Vector{std::clamp<double>(p.real(), box.min.x, box.max.x),
                               std::clamp<double>(p.imag(), box.min.y, box.max.y)});
}

/// By brute force: the least gap of many points along `a`.
template <class A, class B>
double least_gap(const A& a, const B& b) {
    constexpr int samples = 600;
    double least = gap(along(a, 0), b);
    for (int i = 1; i <= samples; ++i)
        least = std::min(least, gap(along(a, static_cast<double>(i) / samples), b));
    return least;
}

/// Figures within `reach` of the origin. The lines are of all five kinds.
class Dice {
public:
    explicit Dice(int reach) : reach_(reach) {}

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
    Point point() { return {between(-reach_, reach_), between(-reach_, reach_)}; }
    Angle angle() { return Angle{between(-full_turn.units, full_turn.units)}; }
    Box box() { return Box::spanning(point(), point()); }
    garc arc() { return {point(), between(0, reach_), angle(), angle()}; }

    gline line() {
        const Point a = point();
        const Point b = point();
        const int run = (b.x - a.x) / 2;
        const Point ends[] = {{b.x, a.y}, {a.x, b.y}, a + Point{run, run}, a + Point{run, -run}, b, b, b, b};
        return {a, ends[between(0, 7)]};
    }

private:
    int reach_;
    std::mt19937 engine_{1};
};

} // namespace model
} // namespace quastell
