// Tracks that are wider than the pen. The caller gives the centre line as a chain of straight links and arcs;
// `plot_chain` draws its outline and, for artwork, further outlines inwards until the track is filled.
//
// A pass goes out along the right-hand side and comes back along the left. Everything is in device units.
#pragma once

#include "foundation/geom/point.h"
#include "foundation/support/core/type_word.h"

#include <cstddef>
#include <span>
#include <vector>

namespace quastell::plotout {

class Plotter;

/// A piece of the centre line, and the vertex at its end. The first link of a chain is only its start point.
struct chain_link {
    Point point; ///< where the link ends
    Angle in_angle;
    Angle out_angle;

    Point arc_centre;
    Angle sweep; ///< 0 for a straight link
    int radius = 0;

    Angle turn;           ///< from this link to the next; positive is to the left
    Point offset;         ///< from `point` to the right-hand outline, or from the left-hand outline to `point`
    bool sharp = false;   ///< the outline goes round the vertex instead of through one offset point
    bool clipped = false; ///< a start point outside the printer's band

    bool is_arc() const { return sweep != no_turn; }
};

struct ChainWidths {
    int track_width = 0;
    int pen_size = 0;
    int fill_margin = 0; ///< a pen this much too narrow still draws the track in one stroke
};

/// The fill margins that the programs use.
constexpr int track_margin(int width) {
    return (width + 5) / 10 + 1;
}
constexpr int fine_margin(int width) {
    return width / 15 + 1;
}

enum class Side { right, left };

/// The direction from the centre line to that side, for a track that runs in `direction`.
constexpr Angle towards(Side side, Angle direction) {
    return normalized(side == Side::right ? direction - quarter_turn : direction + quarter_turn);
}

/// Keeps its memory from chain to chain, so one that is used again allocates nothing.
class contour {
public:
    explicit contour(Plotter& plot) : plot_(plot) {}

    /// Drops a chain that was not put out.
    void start_chain(const ChainWidths& widths, Point start);

    /// Starts a chain again that has not been drawn, or that its pen covers, with the same widths.
    void init_chain(Point start);

    /// On a printer, what cannot touch the band is left out, and what came before it is put out at once.
    /// Without a started chain both are a fatal error.
    void extend_chain(Point end);
    void arc_chain(Point centre, Angle sweep);

    void free_chain() { links_.clear(); }

    /// Draws the chain with the current pen and forgets it. A chain of one point draws nothing and stays.
    /// The passes end early when the user stops the run.
    void plot_chain(bool fill);

    bool has_chain() const { return !links_.empty(); }
    bool has_length() const { return links_.size() > 1; }
    const ChainWidths& widths() const { return widths_; }
    std::span<const chain_link> links() const { return links_; }

    // For the outline hooks.

    /// Where the outline pen stands.
    Point side;

    Plotter& plotter() const { return plot_; }
    chain_link& first_link() { return links_.front(); }
    chain_link& last_link() { return links_.back(); }
    bool closed() const { return links_.front().point == links_.back().point; }

    /// How far the pass under way keeps from the centre line.
    int pass_offset() const { return pass_offset_; }

    /// Takes the pen to the start of a pass: lifted for the first, drawing for the others.
    void begin_outline(Point start);

    /// Draws to a point, which becomes `side`.
    void outline_to(Point p);

    /// Takes the right-hand outline onto the last link and, when that is an arc, along it.
    /// What is left to draw before the end edge is a straight line.
    void reach_last_link();

private:
    void require_chain(const char* complaint);
    void new_link(const chain_link& link);
    void append(const chain_link& link);
    [[noreturn]] void fail(int code, const char* text);

    void fill_passes();
    void outline_passes();
    void centre_line();
    void right_pass();
    void left_pass();
    void right_corner(std::size_t index);
    void left_corner(std::size_t index);
    void enter_link(std::size_t index);
    void find_offset(std::size_t index, Side hand);
    void turn_corner(std::size_t index, Side hand);
    void offset_arc(const chain_link& arc, Side hand, Point end);
    bool breaks_outline(std::size_t index, Side hand) const;
    Point beside(Point vertex, Angle direction, Side hand) const;

    TypeWord type_word_{ObjectType::contour};
    Plotter& plot_;
    std::vector<chain_link> links_;
    ChainWidths widths_;
    int pass_offset_ = 0;
    bool continued_ = false;
};

} // namespace quastell::plotout
