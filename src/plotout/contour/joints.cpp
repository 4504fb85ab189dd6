#include "plotout/contour/joints.h"

#include "foundation/geom/trigonometry.h"
#include "foundation/support/core/integers.h"
#include "plotout/device/plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace quastell::plotout {
namespace {

struct Vector {
    double x = 0;
    double y = 0;

    static Vector of(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }
    static Vector unit(Angle direction) {
        const Vector scaled = of({cos64(direction), sin64(direction)});
        return scaled * (1 / scaled.length());
    }

    Vector operator+(Vector other) const { return {x + other.x, y + other.y}; }
    Vector operator-(Vector other) const { return {x - other.x, y - other.y}; }
    Vector operator*(double factor) const { return {x * factor, y * factor}; }
    Vector turned_left() const { return {-y, x}; }
    double dot(Vector other) const { return x * other.x + y * other.y; }
    double length() const { return std::sqrt(dot(*this)); }
    Point rounded() const { return {round32(x), round32(y)}; }
};

/// Whether a point of the line at that distance beside a straight link lies alongside the link itself.
bool check_offset(Point start, const chain_link& line, Side hand, int distance, Point p) {
    constexpr int tolerance = 5;
    const Point shift = circle_point({}, distance, towards(hand, line.in_angle));
    return Box::spanning(start + shift, line.point + shift).grown(tolerance).contains(p);
}

/// Half the sum of two directions may point either way along the bisector.
Angle corner_bisector(const Joint& joint) {
    return normalized((joint.incoming.out_angle + joint.outgoing.in_angle) / 2 + quarter_turn);
}

JointOffset line_line_offset(const Joint& joint, int distance) {
    const auto& [start, incoming, outgoing] = joint;
    const Angle bisector = corner_bisector(joint);
    const int reach = mul_div(distance, trig_scale, sin64(incoming.out_angle - bisector));
    const Point mitre = polar_to_xy({}, std::abs(reach), bisector);
    const Point offset = reach < 0 ? -mitre : mitre;

    const Side inner = incoming.turn < no_turn ? Side::right : Side::left;
    const Point inner_point = inner == Side::right ? incoming.point + offset : incoming.point - offset;
    if (check_offset(incoming.point, outgoing, inner, distance, inner_point) &&
        check_offset(start, incoming, inner, distance, inner_point))
        return {Meeting::mitred, offset};
    return {};
}

/// Whether a point on the inner side of a joint lies alongside the arc that begins or ends there. The point may cut
/// off no more than half of the arc, since the joint at its other end may want the rest.
bool lies_along_arc(const chain_link& arc, Point vertex, Point p) {
    const Angle cut_off = magnitude(shortest_turn(heading(arc.arc_centre, p) - heading(arc.arc_centre, vertex)));
    return cut_off <= std::min(magnitude(arc.sweep) / 2, eighth_turn);
}

/// The offset leads from the vertex to the outline on that side.
JointOffset line_arc_offset(const Joint& joint, Side hand, int distance) {
    const bool line_leads = !joint.incoming.is_arc();
    const chain_link& line = line_leads ? joint.incoming : joint.outgoing;
    const chain_link& arc = line_leads ? joint.outgoing : joint.incoming;
    const Point vertex = joint.incoming.point;

    // Everything is measured from the vertex. The right-hand side of a counter-clockwise arc is its outside.
    const Vector along = Vector::unit(line.in_angle);
    const Vector across = along.turned_left() * (hand == Side::left ? 1 : -1);
    const Vector centre = Vector::of(arc.arc_centre - vertex);
    const bool outside_arc = (arc.sweep > no_turn) == (hand == Side::right);
    const double radius = centre.length() + (outside_arc ? distance : -distance);

    constexpr double near_miss = 5;
    const double clearance = std::abs(centre.dot(across) - distance);
    if (clearance > std::abs(radius) + near_miss)
        return {Meeting::missed};
    if (clearance > radius + 1)
        return {};

    // Of the two crossings, the one nearer the vertex.
    const double foot = centre.dot(along);
    const double half_chord = std::sqrt(std::max(radius * radius - clearance * clearance, 0.0));
    const double slide = foot - std::copysign(half_chord, foot);
    const Point offset = (across * distance + along * slide).rounded();

    constexpr double longest_mitre = 0.42; // the tangent of half a big turn
    const double overhang = line_leads ? slide : -slide;
    const bool fits = overhang >= -1
                          ? overhang <= longest_mitre * distance + 1
                          : lies_along_arc(arc, vertex, vertex + offset) &&
                                check_offset(line_leads ? joint.start : vertex, line, hand, distance, vertex + offset);
    if (!fits)
        return {};
    return {Meeting::mitred, offset};
}

JointOffset line_arc_offset_right(const Joint& joint, int distance) {
    return line_arc_offset(joint, Side::right, distance);
}

JointOffset line_arc_offset_left(const Joint& joint, int distance) {
    return line_arc_offset(joint, Side::left, distance);
}

} // namespace

JointOffset vertex_offset(const Joint& joint, int distance) {
    if (joint.incoming.is_arc() || joint.outgoing.is_arc())
        return line_arc_offset_right(joint, distance);
    return line_line_offset(joint, distance);
}

JointOffset vertex_offset_left(const Joint& joint, int distance) {
    const auto [meeting, offset] = line_arc_offset_left(joint, distance);
    return {meeting, -offset};
}

} // namespace quastell::plotout
