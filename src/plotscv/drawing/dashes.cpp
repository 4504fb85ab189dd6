#include "plotscv/drawing/dashes.h"

#include "plotout/plotter.h"

#include <algorithm>
#include <cstdint>

namespace quastell::plotscv {
namespace {

using plotout::chain_link;
using plotout::circle_point;

/// The pattern is measured in pen widths, but a finer pen than this does not make it finer.
constexpr int smallest_unit = 20;
constexpr int units_per_dash = 3;
constexpr int units_per_gap = 2;

/// Length over radius times these gives an angle. A radian is 3667, so on an arc dashes are shorter and gaps longer.
constexpr int dash_angle_factor = 3000;
constexpr int gap_angle_factor = 4000;

/// The point that far on the way, or its end.
Point step_toward(Point from, Point to, int length) {
    const auto [way, direction] = plotout::dist_angle(from, to);
    return length < way ? circle_point(from, length, direction) : to;
}

/// What is left of a sweep after a step along it.
Angle reduce_sweep(Angle rest, Angle step) {
    return magnitude(step) < magnitude(rest) ? rest - step : no_turn;
}

/// In the sense of the arc. Never 0, so that the walk along the largest arc ends too.
Angle angle_on(const chain_link& arc, int length, int factor) {
    const std::int64_t units = std::int64_t{length} * factor / std::max(arc.radius, 1);
    const Angle angle{static_cast<int>(std::clamp<std::int64_t>(units, 1, full_turn.units))};
    return arc.sweep < no_turn ? -angle : angle;
}

class Dasher {
public:
    Dasher(const plotout::contour& chain, LineStyle style, bool fill)
        : plot_(chain.plotter()),
          widths_(chain.widths()),
          style_(style),
          fill_(fill),
          unit_(std::max(widths_.pen_size, smallest_unit)),
          dash_(plot_) {}

    void dash_link(Point start, const chain_link& link) {
        if (link.is_arc())
            dash_arc(start, link);
        else
            dash_line(start, link.point);
    }

private:
    bool is_dash(int mark) const {
        return style_ == LineStyle::dashed || (style_ == LineStyle::dash_dot && mark % 2 == 0);
    }

    void dash_line(Point pen, Point end) {
        for (int mark = 0; pen != end; ++mark) {
            if (is_dash(mark)) {
                dash_.start_chain(widths_, pen);
                pen = step_toward(pen, end, units_per_dash * unit_);
                dash_.extend_chain(pen);
                dash_.plot_chain(fill_);
            } else {
                draw_dot(pen);
            }
            pen = step_toward(pen, end, units_per_gap * unit_);
        }
    }

    /// The last dash has its full length, even where the arc ends before it.
    void dash_arc(Point pen, const chain_link& arc) {
        const Angle dash = angle_on(arc, units_per_dash * unit_, dash_angle_factor);
        const Angle gap = angle_on(arc, units_per_gap * unit_, gap_angle_factor);
        const Angle end = plotout::heading(arc.arc_centre, pen) + arc.sweep;
        Angle rest = arc.sweep;
        for (int mark = 0; rest != no_turn; ++mark) {
            if (is_dash(mark)) {
                dash_.start_chain(widths_, pen);
                dash_.arc_chain(arc.arc_centre, dash);
                dash_.plot_chain(fill_);
                rest = reduce_sweep(rest, dash);
            } else {
                draw_dot(pen);
            }
            rest = reduce_sweep(rest, gap);
            pen = circle_point(arc.arc_centre, std::max(arc.radius, 1), end - rest);
        }
    }

    void draw_dot(Point centre) {
        plot_.plot_pad(widths_.pen_size, centre, plotout::last_colour);
        // The dot may have brought an aperture that is for flashes only.
        if (plot_.device.photoplot && style_ == LineStyle::dash_dot)
            plot_.plot_pen(plotout::last_colour, widths_.pen_size);
    }

    plotout::Plotter& plot_;
    plotout::ChainWidths widths_;
    LineStyle style_;
    bool fill_;
    int unit_;
    plotout::contour dash_;
};

} // namespace

void dash_chain(const plotout::contour& chain, LineStyle style, bool fill) {
    Dasher dasher(chain, style, fill);
    const std::span<const chain_link> links = chain.links();
    for (std::size_t i = 1; i < links.size(); ++i)
        dasher.dash_link(links[i - 1].point, links[i]);
}

} // namespace quastell::plotscv
