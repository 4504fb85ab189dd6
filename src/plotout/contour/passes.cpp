// Drawing a chain: the passes along its two sides, and the corners on the way.
#include "plotout/contour/contour.h"
#include "plotout/contour/joints.h"
#include "plotout/plotter.h"

#include <algorithm>

namespace quastell::plotout {

void contour::plot_chain(bool fill) {
    if (!has_length())
        return;
    if (pass_offset_ == 0)
        centre_line();
    else if (fill)
        fill_passes();
    else
        outline_passes();
    free_chain();
}

void contour::begin_outline(Point start) {
    side = start;
    if (continued_)
        plot_.plot_draw(start);
    else
        plot_.plot_move(start);
    continued_ = true;
}

void contour::outline_to(Point p) {
    side = p;
    plot_.plot_draw(p);
}

void contour::reach_last_link() {
    const chain_link& last = links_.back();
    enter_link(links_.size() - 1);
    if (last.is_arc())
        offset_arc(last, Side::right, beside(last.point, last.out_angle, Side::right));
}

void contour::fill_passes() {
    const int fill_step = plot_.device.fill_step(widths_.pen_size);
    // Inside an acute corner the mitres of two passes lie so far apart that the pen would leave a slit between them.
    constexpr Angle sharpest_mitre = degrees(120);
    for (chain_link& link : links_)
        link.sharp = link.sharp || magnitude(link.turn) > sharpest_mitre;

    right_pass();
    while (pass_offset_ != 0 && !plot_.console.check_abort()) {
        left_pass();
        const int last_offset = pass_offset_;
        pass_offset_ = std::max(last_offset - fill_step, 0);
        // The innermost outline may leave no gap for the centre line to fill.
        if (fill_step < 2 * last_offset)
            right_pass();
    }
}

void contour::outline_passes() {
    right_pass();
    if (plot_.console.check_abort())
        return;
    left_pass();
    if (plot_.device.fill_step(widths_.pen_size) < pass_offset_ && !plot_.console.check_abort()) {
        pass_offset_ = 0;
        plot_.plot_draw(links_.front().point);
        centre_line();
    }
}

void contour::centre_line() {
    Point from = links_.front().point;
    if (continued_)
        plot_.plot_draw(from);
    else
        plot_.plot_move(from);
    for (const chain_link& link : links().subspan(1)) {
        if (link.is_arc())
            plot_.plot_arc({from, link.arc_centre, link.point, link.radius, link.sweep});
        // A printer's chords have reached the end already, and a line without length would be printed as a barb.
        if (!link.is_arc() || !plot_.device.printer_mode)
            plot_.plot_draw(link.point);
        from = link.point;
    }
}

/// Ends where the last link begins: the end hook, which opens the left-hand pass, draws the rest.
void contour::right_pass() {
    if (pass_offset_ == 0) {
        centre_line();
        return;
    }
    plot_.hooks.outline_start(*this, links_.front().in_angle);
    for (std::size_t index = 1; index + 1 < links_.size(); ++index)
        right_corner(index);
}

void contour::left_pass() {
    plot_.hooks.outline_end(*this);
    for (std::size_t index = links_.size() - 1; index-- > 0;)
        left_corner(index);
}

/// Draws the right-hand side of a link and the corner at its end.
void contour::right_corner(std::size_t index) {
    const chain_link& link = links_[index];
    enter_link(index);
    find_offset(index, Side::right);
    if (link.is_arc())
        offset_arc(link, Side::right,
                   breaks_outline(index, Side::right) ? beside(link.point, link.out_angle, Side::right)
                                                      : link.point + link.offset);
    else
        side = link.point + link.offset;
    turn_corner(index, Side::right);
}

/// Draws, backwards, the left-hand side of the link after this one and the corner between the two.
void contour::left_corner(std::size_t index) {
    const chain_link& link = links_[index];
    const chain_link& next = links_[index + 1];
    if (index + 2 < links_.size() && breaks_outline(index + 1, Side::left))
        outline_to(beside(next.point, next.out_angle, Side::left));
    if (index > 0 && link.is_arc() != next.is_arc())
        find_offset(index, Side::left);
    if (next.is_arc())
        offset_arc(next, Side::left,
                   breaks_outline(index, Side::left) ? beside(link.point, next.in_angle, Side::left)
                                                     : link.point - link.offset);
    else
        side = link.point - link.offset;
    turn_corner(index, Side::left);
}

/// Takes the right-hand outline to the start of a link, unless a mitre has left it there.
void contour::enter_link(std::size_t index) {
    if (breaks_outline(index - 1, Side::right))
        outline_to(beside(links_[index - 1].point, links_[index].in_angle, Side::right));
}

/// Gives the vertex at the end of a link its offset for this pass, or makes it sharp for all passes to come.
void contour::find_offset(std::size_t index, Side hand) {
    chain_link& link = links_[index];
    const chain_link& next = links_[index + 1];
    if (link.sharp)
        return;
    if (link.is_arc() && next.is_arc()) {
        link.sharp = magnitude(link.turn) >= notching_turn;
        return;
    }
    // Between two straight links the left-hand pass uses the offset too, so it is worked out whatever the turn.
    if ((link.is_arc() || next.is_arc()) && outward_turn(link, hand) >= big_turn)
        return;
    const Joint joint = {links_[index - 1].point, link, next};
    const JointOffset found =
        hand == Side::right ? vertex_offset(joint, pass_offset_) : vertex_offset_left(joint, pass_offset_);
    link.offset = found.offset;
    link.sharp = found.meeting != Meeting::mitred;
    if (found.meeting == Meeting::missed)
        plot_.console.report_missed_joint();
}

void contour::turn_corner(std::size_t index, Side hand) {
    const chain_link& link = links_[index];
    const Angle turn = outward_turn(link, hand);
    if (!link.sharp && turn < big_turn) {
        plot_.plot_draw(side);
        return;
    }
    const Angle before = towards(hand, link.out_angle);
    const Angle after = towards(hand, links_[index + 1].in_angle);
    plot_.hooks.outline_arc_seg(*this, {.vertex = link.point,
                                        .turn = turn,
                                        .from = hand == Side::right ? before : after,
                                        .to = hand == Side::right ? after : before,
                                        .big = turn >= notching_turn});
}

/// Draws from `side` along one side of an arc link to `end`; on the left-hand side that is backwards.
void contour::offset_arc(const chain_link& arc, Side hand, Point end) {
    const auto [radius, end_angle] = dist_angle(arc.arc_centre, end);
    // The two ends tell the sweep only up to whole turns. It is the one nearest the link's own: rounding must not
    // make a full circle of a sliver, nor a sliver of a full circle.
    const Angle link_sweep = hand == Side::right ? arc.sweep : -arc.sweep;
    const Angle sweep = link_sweep + shortest_turn(end_angle - heading(arc.arc_centre, side) - link_sweep);
    if (sweep != no_turn && radius != 0)
        plot_.plot_arc({side, arc.arc_centre, end, radius, sweep});
    side = end;
}

/// Whether the outlines of two links end square at the vertex between them, instead of sharing an offset point.
bool contour::breaks_outline(std::size_t index, Side hand) const {
    const chain_link& link = links_[index];
    return link.sharp || outward_turn(link, hand) >= big_turn || (link.is_arc() && links_[index + 1].is_arc());
}

Point contour::beside(Point vertex, Angle direction, Side hand) const {
    return circle_point(vertex, pass_offset_, towards(hand, direction));
}

} // namespace quastell::plotout
