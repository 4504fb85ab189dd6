// The two figures that stretch from the anchor to the cross-hair: a wire about to be laid, and a box.
#pragma once

#include "schematic/display/figure_registry.h"
#include "schematic/display/graphic_display.h"

namespace quastell::schematic {

constexpr int default_rubber_colour = 8;

enum class Routing { keep = -1, orthogonal = 0, with_diagonals = 1, straight = 2 };

class RubberBand final : private crshfunc {
public:
    RubberBand(GraphicDisplay& display, crsh_registry& registry) : display_(display), registry_(registry) {}

    void rubber_start(Point anchor, Routing setting);
    void rubber_start_here(Routing setting) { rubber_start(registry_.position(), setting); }
    void rubber_start_straight(Point anchor) { rubber_start(anchor, Routing::straight); }
    void rubber_stop() { registry_.crsh_uninstall(*this); }

    void rubber_set_setting(Routing setting);

    /// Returns the previous colour.
    int rubber_set_colour(int colour);

    /// Where the band last bent; its free end if it did not.
    Point rubber_corner() const { return state_.corner; }

    void save() { saved_ = state_; }
    void restore() { state_ = saved_; }

private:
    enum class Route { with_diagonal = 0, horizontal_first = 1, vertical_first = 2, straight = 3 };
    struct State {
        int colour = default_rubber_colour;
        Point corner;
        Routing setting = Routing::orthogonal;
        Route route = Route::with_diagonal;
        Point last_end;
    };

    int paint(Point end, FigureMode mode) override;
    Route rubber_route(Point end) const;
    Point corner_towards(Point end) const;

    GraphicDisplay& display_;
    crsh_registry& registry_;
    State state_;
    State saved_;
};

class RubberBox final : private crshfunc {
public:
    RubberBox(GraphicDisplay& display, crsh_registry& registry) : display_(display), registry_(registry) {}

    void rbox_start(Point anchor) { registry_.crsh_install(*this, anchor); }
    void rbox_start_here() { rbox_start(registry_.position()); }
    void rbox_stop() { registry_.crsh_uninstall(*this); }
    void rbox_set_colour(int colour);

    void save() { saved_colour_ = colour_; }
    void restore() { colour_ = saved_colour_; }

private:
    int paint(Point corner, FigureMode mode) override;

    GraphicDisplay& display_;
    crsh_registry& registry_;
    int colour_ = default_rubber_colour;
    int saved_colour_ = default_rubber_colour;
};

} // namespace quastell::schematic
