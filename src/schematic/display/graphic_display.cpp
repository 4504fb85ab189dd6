/*
 * Clips lines and boxes given in drawing coordinates, converts what remains for the driver and
 * draws it. The pooled line and box are created at first use and then refilled, so they hold only
 * the latest shape.
 */
#include "schematic/display/graphic_display.h"

#include "foundation/geom/intersection.h"

#include <algorithm>

namespace quastell::schematic {
namespace {

Point limited_to(const gbox& box, Point p) {
    return {std::clamp(p.x, box.min.x, box.max.x), std::clamp(p.y, box.min.y, box.max.y)};
}

bool within_bounds(const gbox& clip, Point low, Point high) {
    return low.x >= clip.min.x && low.y >= clip.min.y && high.x <= clip.max.x && high.y <= clip.max.y;
}

} // namespace

void GraphicDisplay::set_view(const WorldView& view) {
    // The scale is a divisor in to_screen, hence the minimum of 1.
    view_ = {view.origin, std::max(view.scale, 1), view.window, gbox::spanning(view.clip.min, view.clip.max)};
}

bool GraphicDisplay::dsp_world_line(Point from, Point to, int width, const DrawingStyle& style) {
    if (line_)
        gline_set(*line_, from, to);
    else
        line_ = gline_new(from, to);

    // Without a view this ends before for_driver, which reads view_ unchecked.
    const std::optional<gline> visible = view_ ? gln_clip_box(*line_, view_->clip) : std::nullopt;
    if (!visible)
        return false;
    dsp_style(style);
    // Lengths are rounded by adding half the scale: at scale 10, a width of 14 becomes 1 and 15
    // becomes 2.
    dsp_line(for_driver(visible->first()), for_driver(visible->second()), for_driver(width));
    return true;
}

void GraphicDisplay::dsp_world_box(Point corner, Point opposite, const DrawingStyle& style) {
    if (box_)
        gbox_set(*box_, corner, opposite);
    else
        box_ = gbox_new(corner, opposite);

    if (!view_ || !gboxibox(*box_, view_->clip))
        return;
    if (style.colour == opaque_colour && within_bounds(view_->clip, corner, opposite)) {
        dsp_style(style);
        dsp_box(for_driver(limited_to(view_->clip, box_->min)), for_driver(limited_to(view_->clip, box_->max)));
        return;
    }
    // Five points make four sides, each clipped on its own.
    const Point outline[] = {corner, {corner.x, opposite.y}, opposite, {opposite.x, corner.y}, corner};
    for (std::size_t side = 1; side < std::size(outline); ++side)
        dsp_world_line(outline[side - 1], outline[side], 0, style);
}

} // namespace quastell::schematic
