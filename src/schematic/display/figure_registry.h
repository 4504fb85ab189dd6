// The figures that follow the cross-hair. Together they are hidden, shown, or, once the pointer has stood still for
// 0.8 seconds, resting.
#pragma once

#include "foundation/geom/point.h"
#include "foundation/support/time/timer.h"

#include <array>
#include <optional>

namespace quastell::schematic {

enum class FigureMode { draw = 0, erase = 1, draw_rest = 2, erase_rest = 3 };

/// A figure is known by its address, and must live for as long as the registry or its saved copy holds it.
class crshfunc {
public:
    crshfunc() = default;
    crshfunc(const crshfunc&) = delete;
    crshfunc& operator=(const crshfunc&) = delete;
    virtual ~crshfunc() = default;

    /// Returns the figure's state word. While that is 0 it has no rest form, and is only asked to draw and erase.
    virtual int paint(Point at, FigureMode mode) = 0;
};

class crsh_registry {
public:
    static constexpr int capacity = 20;

    Point position() const { return state_.position; }

    /// All figures share it. `CrossHair::crsh_set_anchor` moves it while they are on the screen.
    Point anchor() const { return state_.anchor; }

    /// Shows all figures. One that is there already, or one too many, is reported and leaves them hidden.
    void crsh_install(crshfunc& figure, Point anchor);

    /// Erases the figure and forgets it.
    void crsh_remove(crshfunc& figure, bool complain_if_missing);
    void crsh_uninstall(crshfunc& figure) { crsh_remove(figure, true); }
    void crsh_discard(crshfunc& figure) { crsh_remove(figure, false); }
    void crsh_clear();

    /// Both tell whether the figures were on the screen.
    bool crsh_off();
    bool crsh_on();
    void crsh_refresh();

    /// For a screen that has been repainted: draws what should be there, and erases nothing.
    void crsh_redraw();

    void crsh_move(Point to);

    /// Lets the figures rest if it is time.
    void crsh_blink();

    /// Whether a key, a button or a movement waits, so that a slow figure can break off. After a movement, moves draw
    /// the figures afresh even on the spot, until this sees an event that is not the user's.
    bool crsh_input_pending();

    /// There is one saved copy. Nothing is drawn, and the restored figures count as hidden.
    void crsh_save() { saved_ = state_; }
    void crsh_restore();

private:
    friend class CrossHair;

    enum class Phase { hidden, shown, resting };
    struct Entry {
        crshfunc* figure = nullptr;
        int state_word = 0;
    };
    using Entries = std::array<Entry, capacity>; ///< packed from the front
    struct State {
        Entries entries;
        Phase phase = Phase::hidden;
        Point position;
        Point anchor;
    };

    Entries::iterator find(const crshfunc* figure);
    int draw(const Entry& entry, Phase phase) const;
    int erase(const Entry& entry) const;
    void start_rest_timer();

    State state_;
    State saved_;
    bool forced_ = false;
    std::optional<TMR> rest_timer_;
};

} // namespace quastell::schematic
