/*
 * Keeps the list of figures and takes them through the hidden, shown and resting phases. Every
 * change follows one order: erase with the old position, anchor and phase, change the state, then
 * draw. A figure's state word decides whether it has a rest form, and the timer exists only while
 * resting is possible.
 */
#include "schematic/display/figure_registry.h"

#include "foundation/support/video/standard_output.h"
#include "schematic/display/events.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

constexpr std::string_view module_name = "crsh1";
constexpr int rest_delay = 80; // hundredths of a second

} // namespace

crsh_registry::Entries::iterator crsh_registry::find(const crshfunc* figure) {
    // Because the entries are packed, searching for a null figure yields the first free one.
    return std::find_if(state_.entries.begin(), state_.entries.end(),
                        [figure](const Entry& entry) { return entry.figure == figure; });
}

int crsh_registry::draw(const Entry& entry, Phase phase) const {
    // The phase is a parameter because crsh_on draws before it leaves the hidden phase; erase
    // instead reads the phase still in force.
    const bool rest_form = phase == Phase::resting && entry.state_word != 0;
    return entry.figure->paint(state_.position, rest_form ? FigureMode::draw_rest : FigureMode::draw);
}

int crsh_registry::erase(const Entry& entry) const {
    const bool rest_form = state_.phase == Phase::resting && entry.state_word != 0;
    return entry.figure->paint(state_.position, rest_form ? FigureMode::erase_rest : FigureMode::erase);
}

void crsh_registry::start_rest_timer() {
    rest_timer_.emplace(rest_delay);
}

void crsh_registry::crsh_install(crshfunc& figure, Point anchor) {
    start_rest_timer();
    // Hides the figures already installed too, since they share the anchor that is about to
    // change.
    crsh_off();
    const auto free_entry = find(nullptr);
    if (find(&figure) != state_.entries.end()) {
        VDSPSSTD("\n\rDouble entry of 'crshfunc': %s (%d) ", module_name, __LINE__);
    } else if (free_entry == state_.entries.end()) {
        VDSPSSTD("\n\rOut of 'crshfunc' array: %s (%d) ", module_name, __LINE__);
    } else {
        *free_entry = {&figure};
        state_.anchor = anchor;
        crsh_on();
    }
}

void crsh_registry::crsh_remove(crshfunc& figure, bool complain_if_missing) {
    const auto entry = find(&figure);
    if (entry == state_.entries.end()) {
        if (complain_if_missing)
            VDSPSSTD("\n\rAttempt to remove a not installed crshfunc: %s (%d) ", module_name, __LINE__);
        return;
    }
    // Only this figure is erased; the others stay on the screen while the shift closes the gap and
    // the vacated last entry is cleared.
    if (state_.phase != Phase::hidden)
        erase(*entry);
    *std::shift_left(entry, state_.entries.end(), 1) = {};
    // An empty front means an empty list, and without a timer crsh_blink does nothing.
    if (!state_.entries.front().figure)
        rest_timer_.reset();
}

void crsh_registry::crsh_clear() {
    crsh_off();
    state_.entries = {};
    rest_timer_.reset();
}

bool crsh_registry::crsh_off() {
    if (state_.phase == Phase::hidden)
        return false;
    for (Entry& entry : state_.entries)
        if (entry.figure)
            entry.state_word = erase(entry);
    // Set only after the loop, because erase picks the form from the phase.
    state_.phase = Phase::hidden;
    return true;
}

bool crsh_registry::crsh_on() {
    if (state_.phase != Phase::hidden)
        return true;
    for (Entry& entry : state_.entries)
        if (entry.figure)
            entry.state_word = draw(entry, Phase::shown);
    state_.phase = Phase::shown;
    return false;
}

void crsh_registry::crsh_refresh() {
    crsh_off();
    crsh_on();
}

void crsh_registry::crsh_redraw() {
    if (state_.phase == Phase::hidden)
        return;
    // The returned state words are dropped, so a later erase picks the same form as this drawing.
    for (const Entry& entry : state_.entries)
        if (entry.figure)
            draw(entry, state_.phase);
}

void crsh_registry::crsh_move(Point to) {
    if (to == state_.position && !forced_)
        return crsh_blink();
    // Movement postpones the rest, but starts no timer where there is none.
    if (rest_timer_)
        start_rest_timer();
    crsh_off();
    state_.position = to;
    // Shows the figures even if they were hidden before the move.
    crsh_on();
}

void crsh_registry::crsh_blink() {
    if (!rest_timer_ || rest_timer_->TMRLEFT() != 0 || state_.phase == Phase::resting)
        return;
    crsh_off();
    // The phase goes first, so that crsh_redraw uses the rest form: a figure with word 5 gets
    // draw_rest here and erase_rest at the next crsh_off, one with word 0 plain draw and erase.
    state_.phase = Phase::resting;
    crsh_redraw();
    start_rest_timer();
}

bool crsh_registry::crsh_input_pending() {
    evq_poll();
    const std::optional<input_event> event = evq_peek();
    if (!event)
        return false;
    if (event->type == EventType::key || event->type == EventType::pointer_buttons)
        return true;
    // A key, a button or an empty queue returns earlier and leaves forced_ as it was.
    forced_ = event->type == EventType::pointer_position;
    return forced_;
}

void crsh_registry::crsh_restore() {
    state_ = saved_;
    // The saved phase may be shown or resting; keeping it would make the next crsh_off paint
    // figures that are not on the screen.
    state_.phase = Phase::hidden;
    start_rest_timer();
}

} // namespace quastell::schematic
