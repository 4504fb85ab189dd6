// Building a chain. Drawing it is in passes.cpp.
#include "plotout/contour/contour.h"

#include "foundation/support/core/errors.h"
#include "plotout/plotter.h"

#include <new>

namespace quastell::plotout {
namespace {

constexpr int no_contour_memory = 38;

/// A turn beyond this all but goes back on itself: its two offset lines would meet far away, if at all.
constexpr Angle near_reversal = half_turn - degrees(1);

/// Arc upon arc can lead ever further from the sheet; this far out, all arithmetic on a chain is still safe.
Point within_reach(Point p) {
    // 4,194,304 units either way; each coordinate is limited on its own.
    constexpr int reach = 1 << 22;
    return {std::clamp(p.x, -reach, reach), std::clamp(p.y, -reach, reach)};
}

} // namespace

// With a track of 20, a pen of 8 and no fill margin, the offset is 12 / 2 + 1 = 7. It is 0 once
// pen and margin together reach the track width.
void contour::start_chain(const ChainWidths& widths, Point start) {
    const bool pen_covers_track = widths.pen_size + widths.fill_margin >= widths.track_width;
    widths_ = widths;
    pass_offset_ = pen_covers_track ? 0 : std::max(widths.track_width - widths.pen_size, 0) / 2 + 1;
    continued_ = false;
    init_chain(start);
}

void contour::init_chain(Point start) {
    links_.clear();
    append({.point = start, .clipped = plot_.device.printer_mode && !plot_.page.box_visible({start, start})});
}

// In printer mode an unseen segment adds no link. If the chain's end is itself clipped, it just
// moves along; otherwise the chain so far is handed over to be drawn, before init_chain clears it,
// and a new one starts at `end`.
void contour::extend_chain(Point end) {
    require_chain("Chain link without init_chain in function extend_chain.");
    chain_link& last = links_.back();
    if (!plot_.device.printer_mode || plot_.page.segment_visible(last.point, end, widths_.pen_size)) {
        const Angle direction = heading(last.point, end);
        new_link({.point = end, .in_angle = direction, .out_angle = direction});
    } else if (last.clipped) {
        last.point = end;
    } else {
        plot_.hooks.put_chain(*this, plot_.fills_chains());
        init_chain(end);
    }
}

void contour::arc_chain(Point centre, Angle sweep) {
    require_chain("Chain link without init_chain in function arc_chain.");
    const auto [radius, start] = dist_angle(centre, links_.back().point);
    const Point end = within_reach(circle_point(centre, radius, start + sweep));
    // An arc wholly out of sight is replaced by its chord, which extend_chain then treats like any
    // other segment.
    if (plot_.device.printer_mode && !plot_.page.disc_visible(centre, widths_.pen_size / 2 + radius)) {
        extend_chain(end);
        return;
    }
    // The tangent at the start, at right angles to the radius. The sweep turns it into the leaving
    // direction: entering at 90 degrees and sweeping 90 leaves at 180.
    const Angle direction = towards(sweep < no_turn ? Side::right : Side::left, start);
    new_link({.point = end,
              .in_angle = direction,
              .out_angle = normalized(direction + sweep),
              .arc_centre = centre,
              .sweep = sweep,
              .radius = radius});
}

void contour::require_chain(const char* complaint) {
    ADTVER(type_word_, ObjectType::contour, "pltfash3");
    if (links_.empty())
        fail(0, complaint);
}

void contour::new_link(const chain_link& link) {
    chain_link& last = links_.back();
    // The start has no direction yet and takes that of the first segment, so its turn is 0.
    if (const bool new_chain = !has_length(); new_chain)
        last.in_angle = last.out_angle = link.in_angle;
    // The turn is kept on the earlier link: going from 0 to 90 degrees stores 90 there. This must
    // precede append, which may move the links and leave `last` dangling.
    last.turn = shortest_turn(link.in_angle - last.out_angle);
    last.sharp = magnitude(last.turn) > near_reversal;
    append(link);
}

void contour::append(const chain_link& link) {
    try {
        links_.push_back(link);
    } catch (const std::bad_alloc&) {
        fail(no_contour_memory, "couldn't allocate contour buffer space");
    }
}

// The hook is told first, because the jump does not return.
void contour::fail(int code, const char* text) {
    plot_.hooks.fatal_error(code, text);
    SYLONGJMP(code);
}

} // namespace quastell::plotout
