/*
 * Settles how a pad is drawn by trying the possibilities in a fixed order: an assigned aperture, a
 * block of a DXF drawing, a disc, and last an outline or a fill with a pen. For the disc and the
 * pen, pad_extents turns the design's sizes into device units once, and the later steps work on
 * those. A PadPen remembers its pen width and whether its stroke has begun, so each pad needs a
 * new one.
 */
#include "postproc/draw/pad_shapes.h"

#include "foundation/support/text/format.h"
#include "plotout/console/run_steps.h"
#include "postproc/draw/frame.h"

#include <cstdlib>

namespace quastell::nemet {
namespace {

/// In design units. A device that makes any size would fill a pad with sharp corners with a pen of no width.
constexpr int thinnest_filling_pen = 8;

/// Draws in the pad's own frame: X along its axis, from its position.
class PadPen {
public:
    // The outlines are computed from the width that plot_pen returns, not from the wanted one.
    PadPen(Run& run, const PlacedPad& pad, int wanted_width)
        : run_(run), plot_(run.plot), pad_(pad), width_(plot_.plot_pen(pad.colour, wanted_width)) {}

    /// The pen's outer edge follows the edge of a pad of these extents.
    void pad_outline(const PadExtents& extents) {
        const int half = width_ / 2;
        const Box path{{half - extents.negative, half - extents.width / 2},
                       {extents.positive - half, extents.width / 2 - half}};
        // With a pen of 20 and an overlap of 10 percent the left side comes to 16, so a pad up to
        // 16 across takes one stroke.
        if (width_ - 2 * std::int64_t{width_} * run_.device.overlap / 100 >= extents.smaller_side())
            single_stroke(extents);
        else if (extents.radius > 1 && extents.radius > half)
            rounded_rectangle(path, extents.radius - half);
        else
            rectangle(path);
    }

    void fill(const PadExtents& extents) {
        const int step = run_.device.fill_step(width_);
        // Nine tenths of the smaller side. For a side of 100, a pen of 40 with a step of 30 makes
        // 70, which is below 90, and gets rings; a pen of 60 with a step of 35 makes 95 and gets
        // one outline.
        const int limit = extents.smaller_side() - extents.smaller_side() / 10;
        if (width_ + step < limit)
            fill_with_rings(extents, step);
        else
            pad_outline(narrowed_for_one_ring(extents, step, limit));
    }

    void pin1_mark(const PadExtents& extents) {
        const auto inside = [half = width_ / 2](int extent) { return std::max(extent - half, 0); };
        move({-inside(extents.negative), 0});
        draw({inside(extents.positive), 0});
        move({0, -inside(extents.width / 2)});
        draw({0, inside(extents.width / 2)});
    }

private:
    /// An extent may go below 0, or the rings of a pad that lies to one side of its position would not close in.
    void fill_with_rings(PadExtents extents, int step) {
        // A side of 100, a pen of 20 and a step of 16 draw rings with 40, 24 and 8 left, and the
        // outline after the loop covers the remaining 4. The step must be above 0 for this to end.
        // An abort leaves the loop, but that last outline is still drawn.
        for (int left = (extents.smaller_side() - width_) / 2; left > 0 && !plot_.console.check_abort(); left -= step) {
            pad_outline(extents);
            extents = {.negative = extents.negative - step,
                       .positive = extents.positive - step,
                       .width = std::max(extents.width - 2 * step, 0),
                       .radius = std::max(extents.radius - step, 0)};
        }
        pad_outline(extents);
    }

    /// A pad that is a little too wide for one ring gives up some of its width, and gets no hole in its middle.
    PadExtents narrowed_for_one_ring(PadExtents extents, int step, int limit) const {
        const int smaller = extents.smaller_side();
        // For a side of 100, a pen of 60 and a step of 35 the surplus is 5, and a pad at least as
        // long as it is wide loses 5 / 2 = 2 of its width. A shorter one loses a quarter of the
        // surplus at each end, which keeps its middle in place.
        const int surplus = limit < width_ ? smaller - width_ : std::max(smaller - (width_ + step), 0);
        if (extents.length() < extents.width) {
            extents.negative -= surplus / 4;
            extents.positive -= surplus / 4;
        } else {
            extents.width -= surplus / 2;
        }
        return extents;
    }

    void single_stroke(const PadExtents& extents) {
        const int radius = extents.radius;
        // The stroke stops one radius short of both ends: a centred pad of length 100 and radius
        // 20 is drawn from -30 to 30. Equal sides count as lying.
        if (std::abs(extents.length() - 2 * radius) >= std::abs(extents.width - 2 * radius)) {
            begin_at({radius - extents.negative, 0});
            draw({extents.positive - radius, 0});
        } else {
            const int middle = (extents.positive - extents.negative) / 2;
            begin_at({middle, radius - extents.width / 2});
            draw({middle, extents.width / 2 - radius});
        }
    }

    void rectangle(const Box& path) {
        begin_at(path.min);
        draw({path.max.x, path.min.y});
        draw(path.max);
        draw({path.min.x, path.max.y});
        draw(path.min);
    }

    void rounded_rectangle(const Box& path, int radius) {
        const Box centres = path.grown(-radius);
        Point outwards{0, -radius};
        begin_at(centres.min + outwards);
        for (const Point centre :
             {Point{centres.max.x, centres.min.y}, centres.max, Point{centres.min.x, centres.max.y}, centres.min}) {
            // The start is taken before the turn and the arc's end after it. The corners must be
            // listed in the direction of the turn; the last one brings the outline back to where
            // it began.
            const Point start = centre + outwards;
            outwards = rotate_point(outwards, quarter_turn);
            draw(start);
            plot_.plot_arc_rel(pad_.position, {start, centre, centre + outwards, radius, quarter_turn}, pad_.angle);
        }
    }

    /// The pen stays down from one ring to the next.
    void begin_at(Point offset) {
        if (begun_)
            draw(offset);
        else
            move(offset);
        begun_ = true;
    }

    void move(Point offset) { plot_.plot_move_rel(pad_.position, offset, pad_.angle); }
    void draw(Point offset) { plot_.plot_draw_rel(pad_.position, offset, pad_.angle); }

    Run& run_;
    // Must stay declared ahead of width_, whose initialiser already uses it.
    plotout::Plotter& plot_;
    const PlacedPad& pad_;
    int width_;
    bool begun_ = false;
};

int filling_pen_width(const plotout::plot_device& device, const PadExtents& extents) {
    const int thinnest = std::min(device.scale_len_x(thinnest_filling_pen), extents.smaller_side());
    return device.tool_count == 0 ? std::max(2 * extents.radius, thinnest) : 2 * extents.radius;
}

void pad_fill(Run& run, const PlacedPad& pad, PadExtents extents) {
    PadPen pen(run, pad, run.device.printer_mode ? fine_line : filling_pen_width(run.device, extents));
    extents.width = std::max(extents.width, 2 * extents.radius);
    if (run.device.printer_mode) {
        run.plot.page.prt_begin_polygon();
        pen.pad_outline(extents);
        run.plot.page.prt_end_polygon();
    } else if (run.device.artwork) {
        pen.fill(extents);
    } else {
        pen.pad_outline(extents);
    }
}

/// The blocks at the head of a DXF drawing have the true size of the pads.
bool has_dxf_block(const Run& run) {
    return run.is_dxf() && !run.device.oversize_on && run.device.scale == plotout::true_size;
}

void insert_dxf_block(Run& run, const PlacedPad& pad) {
    const int first_block = pad.side == PadSide::top      ? plotout::dxf_top_pads
                            : pad.side == PadSide::bottom ? plotout::dxf_bottom_pads
                                                          : plotout::dxf_inner_pads;
    // On a mirrored plot an angle of 30 degrees becomes 150, and 200 becomes -20, which is the
    // same direction as 340.
    const Angle angle = run.device.mirror ? normalized(half_turn - pad.angle) : pad.angle;
    run.plot.plot_move(pad.position);
    run.plot.driver.drv_flash(first_block + pad.number, angle);
}

} // namespace

bool PadExtents::is_round() const {
    // A radius of 0 counts as 1, so very small pads can pass: ends of 1 and 1, a width of 2 and no
    // radius have a mean of 1 and are round.
    const int corner = std::max(radius, 1);
    const int mean = (negative + positive + width / 2 + corner) / 4;
    return std::abs(negative - mean) <= 1 && std::abs(positive - mean) <= 1 && std::abs(corner - mean) <= 1 &&
           std::abs(width / 2 - mean) <= 2;
}

PadExtents pad_extents(const plotout::plot_device& device, const pad_shape& shape, int oversize) {
    return {.negative = device.scale_len_x(shape.negative + oversize),
            .positive = device.scale_len_x(shape.positive + oversize),
            .width = device.scale_len_y(shape.width + 2 * oversize),
            .radius = device.scale_len_x(shape.radius + oversize)};
}

bool flash_assigned_aperture(Run& run, const PlacedPad& pad, const AssignedApertures& apertures) {
    if (!run.device.photoplot || run.device.tool_count == 0 || pad.angle % quarter_turn != no_turn)
        return false;
    // Pads at 0 and 180 degrees take the lying aperture, those at 90 and 270 the standing one;
    // other angles have been turned away above.
    const int d_code = pad.angle % half_turn == no_turn ? apertures.lying : apertures.standing;
    if (d_code < plotout::first_d_code)
        return false;
    run.plot.flash_pad(d_code, pad.position);
    return true;
}

void plot_pad_shape(Run& run, const PlacedPad& pad, int oversize, bool is_pin1) {
    // An aperture has a fixed size, so it is passed over while oversize is on. A flashed pad is
    // finished here and gets no pin-1 cross.
    if (!run.device.oversize_on && flash_assigned_aperture(run, pad, pad.shape.pad_apertures))
        return;
    const PadExtents extents = pad_extents(run.device, pad.shape, oversize);
    if (extents.smaller_side() <= 0 || !run.may_show(pad.position, extents.length() + extents.width + extents.radius))
        return;

    if (has_dxf_block(run))
        insert_dxf_block(run, pad);
    else if (extents.is_round())
        run.plot.plot_pad(extents.width, pad.position, pad.colour);
    else
        pad_fill(run, pad, extents);

    if (is_pin1 && !run.device.artwork) {
        // Needs a name: a bare temporary would be gone before the cross is drawn.
        const ScopedLayer layer(run.plot, STRFMT("PIN1_%d", pad.side));
        PadPen(run, pad, fine_line).pin1_mark(extents);
    }
}

} // namespace quastell::nemet
