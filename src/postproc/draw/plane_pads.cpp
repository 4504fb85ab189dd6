#include "postproc/draw/plane_pads.h"

#include "foundation/geom/trigonometry.h"

namespace quastell::nemet {
namespace {

/// The gap round a pad, as a track whose centre line is a rounded rectangle. Offsets are from the pad's middle.
class Ring {
public:
    Ring(Run& run, const PlacedPad& pad) : plot_(run.plot), pad_(pad) {
        const PadExtents extents = pad_extents(run.device, pad.shape, 0);
        const bool round = extents.is_round();
        const int pad_radius = round ? extents.width / 2 : std::min(extents.radius, extents.smaller_side() / 2);
        width_ = run.device.scale_len_x(pad.shape.isolation);
        radius_ = pad_radius + width_ / 2;
        if (!round) {
            middle_ = {(extents.positive - extents.negative) / 2, 0};
            corner_ = {extents.length() / 2 - pad_radius, extents.width / 2 - pad_radius};
        }
    }

    void draw_closed() {
        start(Point{-corner_.x, -corner_.y - radius_});
        if (corner_ == Point{})
            arc({}, full_turn);
        else if (corner_.y == 0)
            draw_lying_oval();
        else
            draw_four_corners();
        plot_.put_chain();
    }

    /// The spokes lie on the pad's two axes.
    void draw_with_spokes(int spoke_width) {
        const int half_gap = (spoke_width + width_ + 1) / 2;
        for (const Point signs : {Point{1, 1}, Point{-1, 1}, Point{-1, -1}, Point{1, -1}})
            draw_quarter(signs, half_gap);
    }

private:
    void draw_lying_oval() {
        for (const int sign : {1, -1}) {
            line({sign * corner_.x, -sign * radius_});
            arc({sign * corner_.x, 0}, half_turn);
        }
    }

    void draw_four_corners() {
        for (const int sign : {1, -1}) {
            const Point corner{sign * corner_.x, sign * corner_.y};
            if (corner.x != 0)
                line({corner.x, -corner.y - sign * radius_});
            arc({corner.x, -corner.y}, quarter_turn);
            line({corner.x + sign * radius_, corner.y});
            arc(corner, quarter_turn);
        }
    }

    /// From the spoke at the pad's end round the corner to the spoke at its side.
    void draw_quarter(Point signs, int half_gap) {
        const Angle from = turn_until_clear(half_gap - corner_.y);
        const Angle to = quarter_turn - turn_until_clear(half_gap - corner_.x);
        if (from > to)
            return;
        const auto reflected = [signs](Point p) { return Point{signs.x * p.x, signs.y * p.y}; };
        const Point arc_start = reflected(polar_to_xy(corner_, radius_, from));
        if (corner_.y > half_gap) {
            start(reflected({corner_.x + radius_, half_gap}));
            line(arc_start);
        } else {
            start(arc_start);
        }
        if (from < to)
            arc(reflected(corner_), signs.x * signs.y * (to - from));
        if (corner_.x > half_gap)
            line(reflected({half_gap, corner_.y + radius_}));
        plot_.put_chain();
    }

    /// How much of a corner's arc it takes to get that far from the line where the arc begins.
    Angle turn_until_clear(int distance) const {
        if (distance <= 0 || distance >= radius_)
            return distance <= 0 ? no_turn : quarter_turn;
        return angle64(distance, rounded_root(std::int64_t{radius_} * radius_ - std::int64_t{distance} * distance));
    }

    void start(Point offset) {
        const int pen = plot_.plot_pen(pad_.colour, width_);
        plot_.chain.start_chain({width_, pen, plotout::fine_margin(width_)}, on_plot(offset));
    }
    void line(Point end) { plot_.chain.extend_chain(on_plot(end)); }
    void arc(Point centre, Angle sweep) { plot_.chain.arc_chain(on_plot(centre), sweep); }
    Point on_plot(Point offset) const { return pad_.position + rotate_point(middle_ + offset, pad_.angle); }

    plotout::Plotter& plot_;
    const PlacedPad& pad_;
    int width_ = 0;
    int radius_ = 0; ///< of the centre line's corners
    Point middle_;   ///< from the pad's position
    Point corner_;   ///< the centre of the upper right corner
};

} // namespace

void clearance_disc(Run& run, const PlacedPad& pad) {
    run.plot.plot_pad(run.device.scale_len_x(pad.shape.width + 2 * pad.shape.isolation), pad.position, pad.colour);
}

void insulation_ring(Run& run, const PlacedPad& pad) {
    Ring(run, pad).draw_closed();
}

void thermal_relief(Run& run, const PlacedPad& pad) {
    if (!flash_assigned_aperture(run, pad, pad.shape.thermal_apertures))
        Ring(run, pad).draw_with_spokes(run.device.scale_len_x(thermal_spoke_width(run.tech, pad.shape.isolation)));
}

int thermal_spoke_width(const ipf_tech& tech, int isolation) {
    const int widest = *std::max_element(tech.trace_widths.begin(), tech.trace_widths.end());
    int narrowest = widest;
    for (const int width : tech.trace_widths)
        if (width >= isolation)
            narrowest = std::min(narrowest, width);
    // Spokes of no width would cut the pad off.
    return narrowest > 0 ? narrowest : isolation;
}

} // namespace quastell::nemet
