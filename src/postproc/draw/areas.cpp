/*
 * Draws a copper area as parallel strokes plus a track along its edges. The outlines are placed in
 * device units and shifted so that hatch_origin becomes zero; HatchPen adds the origin again when
 * it draws. Fill and edges go through one pen, which gathers touching strokes into chains.
 */
#include "postproc/draw/areas.h"

#include "foundation/geom/hatch.h"
#include "foundation/support/core/integers.h"

#include <algorithm>
#include <optional>

namespace quastell::nemet {
namespace {

/// An area is hatched about the middle of the largest plot, where turning it for diagonal strokes errs least.
constexpr Point hatch_origin{23000, 23000};

poly_list placed_outlines(const Run& run, const CopperArea& area) {
    poly_list polygons;
    std::vector<Point> points;
    for (const std::vector<FilePoint>& outline : area.outlines) {
        points.clear();
        for (const Point point : outline)
            points.push_back(run.place(point) - hatch_origin);
        if (!points.empty())
            poly_list_push(polygons, gpoly_from_list(points));
    }
    return polygons;
}

bool may_show(const Run& run, const poly_list& polygons, int width) {
    // The page is tested in printer mode only, and one visible outline is enough. The box is moved
    // back to page coordinates and grown by the track width, as edge tracks reach beyond the
    // outline.
    return !run.device.printer_mode || std::any_of(polygons.begin(), polygons.end(), [&](const gpoly& polygon) {
        return run.plot.page.box_visible(polygon.box.moved(hatch_origin).grown(width));
    });
}

/// Joins strokes that continue each other into one chain.
class HatchPen {
public:
    HatchPen(Run& run, LineStyle track) : run_(run), plot_(run.plot), track_(track) {}

    void copper_hatch_line(Point from, Point to) {
        if (!run_.may_go_on())
            return;
        // last_point_ is empty at first and so differs from any point, which makes the first
        // stroke start a chain.
        if (from != last_point_) {
            plot_.put_chain();
            const int pen = plot_.plot_pen(track_.colour, track_.width);
            plot_.chain.start_chain({track_.width, pen, plotout::track_margin(track_.width)}, from + hatch_origin);
        }
        plot_.chain.extend_chain(to + hatch_origin);
        last_point_ = to;
    }

private:
    Run& run_;
    plotout::Plotter& plot_;
    LineStyle track_;
    std::optional<Point> last_point_;
};

} // namespace

void copper_area(Run& run, const CopperArea& area, LineStyle track) {
    const poly_list polygons = placed_outlines(run, area);
    if (!may_show(run, polygons, track.width))
        return;

    // The overlap is a percentage, rounded with halves down: width 20 at 10 percent gives a step
    // of 18, and width 15 gives 14. The 64-bit product cannot overflow.
    const int solid_step = clamp16(track.width - (std::int64_t{track.width} * run.device.overlap + 49) / 100);
    const int hatch_step = area.directions != 0 ? run.device.scale_len_x(area.hatch_step) : 0;
    const int step = hatch_step != 0 ? hatch_step : solid_step;
    // Strokes this close already cover the area, so one direction will do. With a solid step of
    // 18, a hatch step of 15 is drawn horizontally, while 30 keeps the area's own directions.
    const auto directions =
        step <= solid_step ? HatchDirections::horizontal : static_cast<HatchDirections>(area.directions);

    HatchPen pen(run, track);
    const auto stroke = [&](Point from, Point to) { pen.copper_hatch_line(from, to); };
    hatch_fill(polygons, directions, step, track.width, stroke);
    poly_list_edges(polygons, stroke);
    // The pen puts out a chain only when the next one starts, so the last one is still waiting
    // here.
    run.plot.put_chain();
}

} // namespace quastell::nemet
