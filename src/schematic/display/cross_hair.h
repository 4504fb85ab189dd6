// The cursor of a drawing view: a mark at the pointer, lines across the whole view once the pointer stands still, and
// the figures that follow it.
//
// All of it is erased by being drawn again. So hide the cursor before changing the view, or anything else of its looks
// that is said not to redraw.
#pragma once

#include "schematic/display/figure_registry.h"
#include "schematic/display/graphic_display.h"
#include "schematic/display/rubber_band.h"
#include "schematic/model/settings.h"

#include <functional>
#include <utility>

namespace quastell::schematic {

using CursorHook = std::function<void(Point position)>;

class CrossHair {
public:
    explicit CrossHair(GraphicDisplay& display) : display_(display) {}

    crsh_registry& figures() { return figures_; }
    RubberBand& band() { return band_; }
    RubberBox& box() { return box_; }

    /// Takes the auto-pan switch and the colours from the setup.
    void configure(const Settings& settings);

    /// To be called at every poll of the pointer: the lines appear at the second call that finds it where it was.
    /// A hidden cursor stays where it is.
    void cursor_move(Point to);

    /// Both tell whether the cursor was enabled. It is at first, though nothing is drawn yet.
    bool cursor_show();
    bool cursor_hide();

    /// Returns the previous setting.
    bool cursor_set_large(bool large);

    /// These two do not redraw. The second returns the previous setting.
    void cursor_set_colours(CursorColours colours) { options_.colours = colours; }
    bool cursor_set_nolines(bool no_lines) { return std::exchange(options_.no_lines, no_lines); }

    /// After a move the hooks are called in this order, the pan hook only with auto-pan on.
    void cursor_set_move_hook(CursorHook hook) { move_hook_ = std::move(hook); }
    void cursor_set_pan_hook(CursorHook hook) { pan_hook_ = std::move(hook); }
    /// This one is also called at once.
    void cursor_set_track_hook(CursorHook hook);
    void cursor_set_autopan(bool auto_pan) { options_.auto_pan = auto_pan; }

    /// Moves the anchor of the figures, and shows the cursor.
    void crsh_set_anchor(Point anchor);

    /// One copy of the options and the figures, for a command that interrupts another. They do not redraw.
    void cursor_save();
    void cursor_restore();

private:
    struct Options {
        bool enabled = true;
        bool no_lines = false;
        bool auto_pan = false;
        bool large = false;
        CursorColours colours{.mark = 14, .lines = 1};
        int polls_until_lines = 0;
    };

    // Each draws or erases its part, unless it is as wanted already.
    void show_mark(bool wanted);
    void show_horizontal(int y, bool wanted);
    void show_vertical(int x, bool wanted);
    void show_all(bool wanted);

    void flip_line(Point from, Point to);
    void jump(Point to);
    void stand_still();

    GraphicDisplay& display_;
    crsh_registry figures_;
    RubberBand band_{display_, figures_};
    RubberBox box_{display_, figures_};

    Point position_;
    bool mark_drawn_ = false;
    bool horizontal_drawn_ = false;
    bool vertical_drawn_ = false;
    Options options_;
    Options saved_;
    CursorHook move_hook_;
    CursorHook pan_hook_;
    CursorHook track_hook_;
};

} // namespace quastell::schematic
