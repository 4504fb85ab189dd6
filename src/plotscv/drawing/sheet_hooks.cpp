#include "plotscv/drawing/sheet_hooks.h"

#include "foundation/geom/trigonometry.h"
#include "plotout/console/workbench.h"
#include "plotscv/drawing/dashes.h"

#include <cstdlib>

namespace quastell::plotscv {
namespace {

using plotout::chain_link;
using plotout::contour;
using plotout::Side;
using plotout::towards;

/// Where a closed chain meets itself, covers the outside of the corner between its last link and its first.
void close_corner(contour& chain) {
    const chain_link& first = chain.first_link();
    const bool turns_left = plotout::shortest_turn(first.in_angle - chain.last_link().out_angle) > no_turn;
    chain.outline_to(turns_left ? first.point + first.offset : first.point - first.offset);
}

} // namespace

void SheetHooks::put_chain(contour& chain, bool fill) {
    if (chain_style == LineStyle::solid) {
        chain.plot_chain(fill);
    } else if (chain.has_length()) {
        dash_chain(chain, chain_style, fill);
        chain.free_chain();
    }
}

void SheetHooks::outline_start(contour& chain, Angle direction) {
    chain_link& first = chain.first_link();
    first.offset = polar_to_xy({}, chain.pass_offset(), towards(Side::right, direction));
    chain.begin_outline(first.point - first.offset);
    chain.outline_to(first.point + first.offset);
}

void SheetHooks::outline_end(contour& chain) {
    chain_link& last = chain.last_link();
    last.offset = polar_to_xy({}, chain.pass_offset(), towards(Side::left, last.out_angle));
    chain.reach_last_link();
    chain.outline_to(last.point - last.offset);
    if (chain.closed())
        close_corner(chain);
    chain.outline_to(last.point + last.offset);
}

void SheetHooks::outline_arc_seg(contour& chain, const plotout::Corner& corner) {
    chain.outline_to(plotout::circle_point(corner.vertex, chain.pass_offset(), corner.from));
    chain.outline_to(plotout::circle_point(corner.vertex, chain.pass_offset(), corner.to));
}

bool SheetHooks::LineEnd::forms_corner_with(const LineEnd& other) const {
    // A width along an axis is rounded to whole dots, so the two lines of one path may differ.
    constexpr int width_tolerance = 5;
    return point == other.point && std::abs(width - other.width) <= width_tolerance && direction != other.direction;
}

void SheetHooks::prt_line_end(plotout::PrinterPage& page, Point end, Angle direction, int width) {
    const LineEnd line_end{end, direction % full_turn, width};
    const int radius = width / 2;
    page.prt_circle_point(end, direction + quarter_turn, radius);
    // The outer corner of the line before closes the wedge between the two.
    if (line_end.forms_corner_with(last_end_)) {
        const Side outside = normalized(direction - last_end_.direction) < half_turn ? Side::right : Side::left;
        page.prt_circle_point(end, towards(outside, last_end_.direction), radius);
    }
    page.prt_circle_point(end, direction + three_quarter_turn, radius);
    last_end_ = line_end;
}

/// A sloped line is thin when it covers less than a dot of every row, or column, that it crosses.
bool SheetHooks::prt_thin_line(const plotout::PrinterPage& page, Point from, Point to, int width) {
    if (from.x == to.x || from.y == to.y)
        return page.prt_thin_line(from, to, width);
    const Angle slope = atan64(std::int64_t{std::abs(to.y - from.y)} * trig_scale / std::abs(to.x - from.x));
    const std::int64_t scaled_width = std::int64_t{width} * trig_scale;
    return slope > eighth_turn ? scaled_width / sin64(slope) < page.x_pitch()
                               : scaled_width / cos64(slope) < page.y_pitch();
}

void SheetHooks::fatal_error(int code, std::string_view text) {
    plotout::Workbench::program_error(code, text);
}

} // namespace quastell::plotscv
