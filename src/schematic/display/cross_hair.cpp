/*
 * Draws and moves the cursor with reversible strokes, where a second drawing erases the first. The
 * three drawn flags therefore record what is on the screen, and each part is drawn only when its
 * flag changes. Each poll enters through cursor_move, which either jumps to a new position or
 * counts the polls spent standing still. The figures are passed the same position, but keep their
 * own phase in the registry.
 */
#include "schematic/display/cross_hair.h"

#include "schematic/display/overlay.h"

#include <cstdint>
#include <span>

namespace quastell::schematic {
namespace {

constexpr int horizontal_reach = 30000;

/// In screen units from the centre, so that the mark has one size at every scale.
struct Stroke {
    Point from;
    Point to;
};

constexpr Stroke small_mark[] = {{{-12, 0}, {-6, 0}}, {{6, 0}, {12, 0}}, {{0, -12}, {0, -6}}, {{0, 6}, {0, 12}}};

constexpr Stroke large_mark[] = {
    {{-24, 1}, {-12, 6}}, {{-24, -1}, {-12, -6}}, {{-25, 0}, {-6, 0}}, // left
    {{24, 1}, {12, 6}},   {{24, -1}, {12, -6}},   {{25, 0}, {6, 0}},   // right
    {{1, -24}, {6, -12}}, {{-1, -24}, {-6, -12}}, {{0, -25}, {0, -6}}, // below
    {{1, 24}, {6, 12}},   {{-1, 24}, {-6, 12}},   {{0, 25}, {0, 6}},   // above
};

std::span<const Stroke> mark_strokes(bool large) {
    return large ? std::span<const Stroke>(large_mark) : small_mark;
}

/// Calls a copy, because a hook may replace itself.
void notify(const CursorHook& hook, Point position) {
    if (hook)
        CursorHook{hook}(position);
}

} // namespace

void CrossHair::configure(const Settings& settings) {
    cursor_set_autopan(settings.auto_pan());
    if (const std::optional<CursorColours> colours = settings.cursor_colours())
        cursor_set_colours(*colours);
}

void CrossHair::show_mark(bool wanted) {
    // Stores the new state and compares the old one; drawing a mark that is already there would
    // remove it.
    if (std::exchange(mark_drawn_, wanted) == wanted)
        return;
    // Multiplying by the scale cancels the later division: at scale 10, an offset of 12 becomes
    // 120 drawing units and again 12 on the screen.
    const auto placed = [&](Point offset) {
        return position_ + Point{offset.x * display_.scale(), offset.y * display_.scale()};
    };
    // Erasing reads the size and colour afresh, so both must still be those the mark was drawn
    // with.
    for (const auto& [from, to] : mark_strokes(options_.large))
        display_.dsp_world_line(placed(from), placed(to), 0, overlay_style(options_.colours.mark));
}

// With no_lines set the callers' flags still change though nothing is drawn, so switching it while
// lines are visible puts flags and screen out of step.
void CrossHair::flip_line(Point from, Point to) {
    if (!options_.no_lines)
        display_.dsp_world_line(from, to, 0, overlay_style(options_.colours.lines));
}

void CrossHair::show_horizontal(int y, bool wanted) {
    if (std::exchange(horizontal_drawn_, wanted) != wanted)
        flip_line({-horizontal_reach, y}, {horizontal_reach, y});
}

void CrossHair::show_vertical(int x, bool wanted) {
    if (std::exchange(vertical_drawn_, wanted) != wanted)
        flip_line({x, INT16_MIN}, {x, INT16_MAX});
}

void CrossHair::show_all(bool wanted) {
    show_mark(wanted);
    show_horizontal(position_.y, wanted);
    show_vertical(position_.x, wanted);
}

void CrossHair::cursor_move(Point to) {
    if (!options_.enabled)
        return;
    if (to == position_)
        return stand_still();
    jump(to);
    // The position is up to date by now, so a hook may hide and show the cursor, as panning has to.
    notify(move_hook_, to);
    if (options_.auto_pan)
        notify(pan_hook_, to);
    notify(track_hook_, to);
}

void CrossHair::jump(Point to) {
    // show_mark works at position_, so the old mark has to go before the position is replaced.
    show_mark(false);
    const Point from = std::exchange(position_, to);
    show_mark(true);
    // A line survives a move along itself: from (5, 5) to (9, 5) the vertical at x = 5 is erased,
    // while the horizontal at y = 5 stays.
    if (to.x != from.x)
        show_vertical(from.x, false);
    if (to.y != from.y)
        show_horizontal(from.y, false);
    // The first still poll takes this to 0, and the next one shows the lines.
    options_.polls_until_lines = 1;
    figures_.crsh_move(to);
}

void CrossHair::stand_still() {
    if (options_.polls_until_lines == 0)
        cursor_show();
    else
        --options_.polls_until_lines;
    // An unchanged position normally makes this a check whether the figures may rest.
    figures_.crsh_move(position_);
}

bool CrossHair::cursor_show() {
    show_all(true);
    const bool was_enabled = std::exchange(options_.enabled, true);
    figures_.crsh_on();
    return was_enabled;
}

bool CrossHair::cursor_hide() {
    show_all(false);
    const bool was_enabled = std::exchange(options_.enabled, false);
    figures_.crsh_off();
    return was_enabled;
}

bool CrossHair::cursor_set_large(bool large) {
    const bool was_enabled = cursor_hide();
    // Changed between hiding and showing, so that the old strokes are erased in their old size.
    const bool was_large = std::exchange(options_.large, large);
    if (was_enabled)
        cursor_show();
    return was_large;
}

void CrossHair::cursor_set_track_hook(CursorHook hook) {
    track_hook_ = std::move(hook);
    notify(track_hook_, position_);
}

void CrossHair::crsh_set_anchor(Point anchor) {
    cursor_hide();
    // Figures read the anchor while painting, so they must be erased before it moves.
    figures_.state_.anchor = anchor;
    cursor_show();
}

void CrossHair::cursor_save() {
    saved_ = options_;
    figures_.crsh_save();
    band_.save();
    box_.save();
}

void CrossHair::cursor_restore() {
    // The position and the drawn flags are not in the copy, so a visible cursor should be hidden
    // first. The figures get their saved position back, and the next still poll brings them to the
    // cursor's.
    options_ = saved_;
    figures_.crsh_restore();
    band_.restore();
    box_.restore();
}

} // namespace quastell::schematic
