// The picture that a display driver would make of the lines it is sent.
#pragma once

#include "foundation/geom/point.h"
#include "foundation/support/core/integers.h"
#include "platform/interrupts.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace quastell::test {

class Raster {
public:
    /// The pixels that are not black, with their colours.
    std::map<Point, int> pixels;

    void serve(const REGSET& call) {
        enum { set_line_attributes = 11, set_colour_value = 12, move_to = 14, line_to = 16 };
        const Point point{wrap16(call.bx), wrap16(call.cx)};
        switch (low_byte(call.ax)) {
        case set_line_attributes:
            broken_ = low_byte(call.cx) != 0;
            break;
        case set_colour_value:
            exclusive_or_ = high_byte(call.ax) == 0;
            break;
        case line_to:
            draw_line(point, high_byte(call.ax));
            [[fallthrough]];
        case move_to:
            pen_ = point;
        }
    }

    int at(Point pixel) const { return pixels.contains(pixel) ? pixels.at(pixel) : 0; }

private:
    /// As on real hardware, the same line drawn from its other end need not hit the same pixels.
    void draw_line(Point to, int colour) {
        const Point span = to - pen_;
        const int steps = std::max(std::abs(span.x), std::abs(span.y));
        for (int step = 0; step <= steps; step += broken_ ? 2 : 1)
            plot(pen_ + Point{mul_div(span.x, step, steps), mul_div(span.y, step, steps)}, colour);
    }

    void plot(Point pixel, int colour) {
        int& value = pixels[pixel];
        value = exclusive_or_ ? value ^ colour : colour;
        if (value == 0)
            pixels.erase(pixel);
    }

    Point pen_;
    bool broken_ = false;
    bool exclusive_or_ = false;
};

} // namespace quastell::test
