/*
 * Draws the rubber band and the rubber box that stretch from the registry's shared anchor to the
 * pointer. Both are figures: the registry calls paint to draw and again to erase, so what paint
 * reads must not change in between. The setters therefore hide the figures, change the value and
 * show them again.
 */
#include "schematic/display/rubber_band.h"

#include "schematic/display/overlay.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace quastell::schematic {
namespace {

constexpr int no_rest_form = 0;

/// The diagonal leg comes first when the end lies nearer to a diagonal than to an axis: 3 in 8 is about 21 degrees.
Point diagonal_corner(Point anchor, Point end) {
    const Point span = end - anchor;
    const int shorter = std::min(std::abs(span.x), std::abs(span.y));
    const int longer = std::max(std::abs(span.x), std::abs(span.y));
    const Point diagonal{span.x > 0 ? shorter : -shorter, span.y > 0 ? shorter : -shorter};
    // From (0, 0) to (100, 50), 300 < 400 puts the corner at (50, 50), diagonal first. To (100,
    // 30), 300 < 240 fails and the corner is (70, 0), straight first. The wider type keeps the
    // products from overflowing.
    return std::int64_t{3} * longer < std::int64_t{8} * shorter ? anchor + diagonal : end - diagonal;
}

} // namespace

void RubberBand::rubber_start(Point anchor, Routing setting) {
    if (setting != Routing::keep)
        state_.setting = setting;
    registry_.crsh_install(*this, anchor);
}

void RubberBand::rubber_set_setting(Routing setting) {
    if (setting == Routing::keep)
        return;
    registry_.crsh_off();
    state_.setting = setting;
    registry_.crsh_on();
}

int RubberBand::rubber_set_colour(int colour) {
    registry_.crsh_off();
    const int previous = std::exchange(state_.colour, colour);
    // Leaves the figures shown, even if they were hidden before the call.
    registry_.crsh_on();
    return previous;
}

/// An orthogonal band leaves the anchor along the axis that its end crossed last.
RubberBand::Route RubberBand::rubber_route(Point end) const {
    if (state_.setting != Routing::orthogonal)
        return state_.setting == Routing::with_diagonals ? Route::with_diagonal : Route::straight;
    const Point now = end - registry_.anchor();
    const Point before = state_.last_end - registry_.anchor();
    // With the anchor at (0, 0), going from (10, 5) to (10, -5) crosses the horizontal axis, so
    // the band leaves horizontally. If both signs change at once, this test wins.
    if ((now.y > 0) != (before.y > 0))
        return Route::horizontal_first;
    if ((now.x > 0) != (before.x > 0))
        return Route::vertical_first;
    if (state_.route != Route::with_diagonal)
        return state_.route;
    // Reached when leaving a diagonal route without a crossing. The shorter leg comes first, and a
    // tie goes horizontal: an end at (30, 40) gives horizontal_first.
    return std::abs(now.y) >= std::abs(now.x) ? Route::horizontal_first : Route::vertical_first;
}

Point RubberBand::corner_towards(Point end) const {
    const Point anchor = registry_.anchor();
    switch (state_.route) {
    case Route::with_diagonal:
        return diagonal_corner(anchor, end);
    case Route::horizontal_first:
        return {end.x, anchor.y};
    case Route::vertical_first:
        return {anchor.x, end.y};
    case Route::straight:
        break;
    }
    // The anchor as corner means that there is no bend.
    return anchor;
}

int RubberBand::paint(Point end, FigureMode mode) {
    // Erasing must retrace the last drawing, so it reuses the stored route instead of choosing
    // one.
    if (mode != FigureMode::erase) {
        state_.route = rubber_route(end);
        state_.last_end = end;
    }
    const Point corner = corner_towards(end);
    const bool bends = corner != registry_.anchor();
    // Without a bend the first leg runs all the way to the end, and the second is skipped.
    state_.corner = bends ? corner : end;

    const DrawingStyle style = overlay_style(state_.colour, LinePattern::broken);
    if (bends)
        display_.dsp_world_line(corner, end, 0, style);
    display_.dsp_world_line(registry_.anchor(), state_.corner, 0, style);
    return no_rest_form;
}

void RubberBox::rbox_set_colour(int colour) {
    registry_.crsh_off();
    colour_ = colour;
    registry_.crsh_on();
}

int RubberBox::paint(Point corner, FigureMode) {
    // The mode does not matter: the style is reversible, so the same four lines both draw and
    // erase.
    display_.dsp_world_box(registry_.anchor(), corner, overlay_style(colour_));
    return no_rest_form;
}

} // namespace quastell::schematic
