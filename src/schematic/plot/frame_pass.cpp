/*
 * Plots the border and zone marks in the pass whose colour is `frame_colour`, and answers true
 * with nothing written in the others. The four edges come first, then ticks and labels side after
 * side. `line` and `label` share `written_`: after one failure they send nothing more to the
 * writer, so the loops run on without output and `plot` reports the failure at the end.
 */
#include "schematic/plot/passes.h"

namespace quastell::schematic {
namespace {

constexpr int frame_colour = 7;
constexpr int frame_line_width = 3;
constexpr int zone_text_size = 35;
constexpr int zone_text_gap = 10;

/// Goes round the drawing area clockwise, so that the pen never has far to travel.
class FramePlotter {
public:
    explicit FramePlotter(const ColourPass& pass) : pass_(pass), inner_(sheet_inner_box(pass.sheet.corners)) {}

    bool plot() {
        edges();
        for (char row = bottom_zone_row; row <= top_zone_row; ++row)
            left_marks(row);
        // Column numbers fall from left to right, so counting down moves the pen rightwards along
        // the top.
        for (int column = leftmost_zone_column; column >= rightmost_zone_column; --column)
            top_marks(column);
        for (char row = top_zone_row; row >= bottom_zone_row; --row)
            right_marks(row);
        for (int column = rightmost_zone_column; column <= leftmost_zone_column; ++column)
            bottom_marks(column);
        return written_;
    }

private:
    // The last two sides are given against the direction of travel. The pen stands at their second
    // point by then, so `ipf_put_line` turns them round and the border becomes one stroke.
    void edges() {
        const Point lower_right{inner_.max.x, inner_.min.y};
        const Point upper_left{inner_.min.x, inner_.max.y};
        line(inner_.min, lower_right);
        line(lower_right, inner_.max);
        line(upper_left, inner_.max);
        line(inner_.min, upper_left);
    }

    void left_marks(char row) {
        const Box zone = zone_at(row, leftmost_zone_column);
        if (row != bottom_zone_row)
            tick({inner_.min.x, zone.min.y}, {-zone_tick_length, 0});
        label(row, {inner_.min.x, middle(zone).y}, Anchor::middle_right);
    }

    void top_marks(int column) {
        const Box zone = zone_at(top_zone_row, column);
        if (zone.min.x != inner_.min.x)
            tick({zone.min.x, inner_.max.y}, {0, zone_tick_length});
        label(digit(column), {middle(zone).x, inner_.max.y + zone_text_gap}, Anchor::bottom_centre);
    }

    void right_marks(char row) {
        const Box zone = zone_at(row, rightmost_zone_column);
        // Going down, the label comes before the tick at the zone's lower edge; on the left side,
        // going up, it is the other way round.
        label(row, {inner_.max.x + zone_text_gap, middle(zone).y}, Anchor::middle_left);
        if (row != bottom_zone_row)
            tick({inner_.max.x, zone.min.y}, {zone_tick_length, 0});
    }

    void bottom_marks(int column) {
        const Box zone = zone_at(bottom_zone_row, column);
        label(digit(column), {middle(zone).x, inner_.min.y}, Anchor::top_centre);
        if (zone.min.x != inner_.min.x)
            tick({zone.min.x, inner_.min.y}, {0, -zone_tick_length});
    }

    void line(Point from, Point to) {
        written_ = written_ && pass_.writer.ipf_put_line(from, to, {.colour = frame_colour, .width = frame_line_width});
    }

    void tick(Point on_edge, Point outwards) { line(on_edge, on_edge + outwards); }

    void label(char mark, Point position, Anchor anchor) {
        const Lettering lettering = pass_.sheet.appearance.lettering(zone_text_size, no_turn, anchor);
        written_ = written_ && pass_.writer.ipf_text({&mark, 1}, position, lettering, frame_colour);
    }

    Box zone_at(char row, int column) const {
        // A zone without a box gets the whole inner box, which puts its label at the middle of the
        // side.
        return sheet_zone_box(pass_.sheet.corners, row, column).value_or(inner_);
    }
    static char digit(int column) { return static_cast<char>('0' + column); }
    // The shift rounds down below zero too: a sum of -3 gives -2, where a division would give -1.
    static Point middle(const Box& zone) { return {(zone.min.x + zone.max.x) >> 1, (zone.min.y + zone.max.y) >> 1}; }

    const ColourPass& pass_;
    Box inner_;
    bool written_ = true;
};

} // namespace

bool sheet_frame(const ColourPass& pass) {
    return pass.colour != frame_colour || FramePlotter(pass).plot();
}

} // namespace quastell::schematic
