/*
 * Goes through the design's pad records for one layer and picks a drawing for each: the pad's
 * shape, a cut-out in a plane, a hole disc, a centre mark or nothing. plot_pad_layer sets up a
 * PadLayer with what the job and the technology say about the layer, and for_each_pad feeds it the
 * records that are in sight. Reference points are handled on the way and stay in the session,
 * where the legend finds them. The walk stops as soon as the run may not go on.
 */
#include "postproc/draw/pads.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/draw/frame.h"
#include "postproc/draw/pad_shapes.h"
#include "postproc/draw/plane_pads.h"
#include "postproc/draw/tracks.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::nemet {
namespace {

using enum JobOption;

constexpr int reference_mark_unit = 40;

void reference_mark(Run& run, Point centre) {
    const int unit = run.device.dev_len_x(reference_mark_unit);
    run.plot.plot_pen(run.style.frame.colour, fine_line);
    draw_line(run, centre - Point{3 * unit, 0}, centre + Point{3 * unit, 0});
    draw_line(run, centre - Point{0, 3 * unit}, centre + Point{0, 3 * unit});
    frame_circle(run, centre, 2 * unit);
}

void take_reference_point(Run& run, Point position) {
    // Kept in design coordinates, and kept even when no mark is drawn, since the legend prints it.
    // If the section holds several, the last one visited stands.
    run.session.reference_point = position;
    const plotout::PlotFileHeader& header = run.session.design.header();
    const Box board{{0, 0}, {header.width, header.height}};
    if ((run.target_span || run.job.has(reference_marks)) && board.contains(position))
        reference_mark(run, run.place(position));
}

void report_incomplete(Run& run, const PadSection& pads) {
    if (pads.end == PadSectionEnd::end_of_file)
        VDSPSTR("\n\r***  %s (P)  ***\n\r", run.message(msg::plot_file_ends_early));
    report_bad_value(pads, run.bench.dialogs);
    run.cut_short();
}

/// The direction of a pad's axis on the plot. A negative angle mirrors, which for a pad is just another direction.
Angle axis_direction(const Run& run, Angle in_design) {
    // An angle of -30 degrees becomes 150, and 240 on a plot that turns its points.
    const Angle direction = in_design < no_turn ? half_turn + in_design : in_design;
    return normalized(run.turns_points() ? direction + quarter_turn : direction);
}

class PadLayer {
public:
    PadLayer(Run& run, int layer)
        : run_(run),
          job_(run.job),
          tech_(run.tech),
          layer_(layer),
          on_layer_(layer_bit(layer, job_.pad_layers)),
          plane_(layer_bit(layer, tech_.plane_layers)),
          oversize_(job_.has(oversize) ? run.device.mils_to_units(job_.oversize) : 0) {}

    void pad_record(const PadRecord& record) {
        if (record.kind == PadKind::via)
            plot_via(record);
        else
            plot_component_pad(record);
    }

    /// Nothing that is drawn for a pad of the section lies further from its position, in design units.
    int reach(const PadSection& pads) const {
        // A centre mark's radius is the drill times percent / 200. The division drops the fraction
        // and the added 1 makes up for it: 250 percent needs 1.25 drills and gets 2.
        const int hole_factor = 1 + run_.session.list.centre_mark_percent / 200;
        std::int64_t furthest = 0;
        for (int number = 0; number < pad_number_count; ++number) {
            if (number != 0 && !pads.named_pads[number])
                continue;
            const pad_shape& shape = tech_.shape(number, side_of(layer_));
            // Adding the two directions gives at least the distance to a corner: 30 and 20 make
            // 50, where the diagonal is about 36.
            const int pad =
                std::max({shape.negative, shape.positive, 0}) + std::max({shape.width / 2, 2 * shape.radius, 0});
            const std::int64_t hole = std::int64_t{tech_.drill_diameters[number]} * hole_factor + tech_.plane_clearance;
            furthest = std::max(furthest, std::max<std::int64_t>(pad, hole) + std::abs(shape.isolation));
        }
        return static_cast<int>(furthest) + 3 * std::abs(oversize_);
    }

private:
    enum class Wanted { no, yes, as_pin1 };

    void plot_component_pad(const PadRecord& record) {
        const Wanted wanted = selection(record);
        // Even a pad that is not wanted goes on when the job shows drill holes, since plot_pad_at
        // may still draw its hole.
        if ((wanted != Wanted::no || job_.has(drill_holes)) && (on_layer_ || record.kind != PadKind::pad))
            plot_pad_at(record, wanted);
        if (job_.has(centre_marks))
            centre_mark(record);
    }

    Wanted selection(const PadRecord& record) const {
        // Tested first, so a first pin whose own option is set does not depend on the options for
        // drilled and undrilled pads.
        if ((record.kind == PadKind::top_pin1 && layer_ == top_layer && job_.has(top_pin1_pads)) ||
            (record.kind == PadKind::bottom_pin1 && layer_ == bottom_layer && job_.has(bottom_pin1_pads)))
            return Wanted::as_pin1;
        return job_.has(drill(record) != 0 ? drilled_pads : undrilled_pads) ? Wanted::yes : Wanted::no;
    }

    void plot_via(const PadRecord& record) {
        // With drill holes alone the via is passed on as not wanted, which leads plot_pad_at to
        // the plain hole disc.
        if (job_.has_any({via_pads, drill_holes}) && via_on_layer(layer_, record.via_type))
            plot_pad_at(record, job_.has(via_pads) ? Wanted::yes : Wanted::no);
        // A centre mark asks whether the via reaches any pad layer of the job, not just the one
        // being plotted.
        if (job_.has(centre_marks) && via_on_job(record.via_type))
            centre_mark(record);
    }

    bool via_on_layer(int layer, int via_type) const {
        // The first test also keeps no_via_type from being used as an index. Spans are compared by
        // position in the stack, not by layer number.
        return via_type == no_via_type || tech_.via_spans[via_type].reaches(tech_.stack.layer_position(layer));
    }

    bool via_on_job(int via_type) const {
        for (int layer = 1; layer <= most_layers; ++layer)
            if (layer_bit(layer, job_.pad_layers) && via_on_layer(layer, via_type))
                return true;
        return false;
    }

    void plot_pad_at(const PadRecord& record, Wanted wanted) {
        const bool has_copper = layer_bit(layer_, record.layers);
        const bool negative = plane_ && job_.has(negative_planes);
        // The order of the cases matters. A pad taken as pin 1 is drawn even without copper or on
        // a negative. Wanted pads with copper are used up by the first two cases, so the last one
        // serves only pads that are not wanted.
        if (wanted == Wanted::as_pin1 || (wanted == Wanted::yes && has_copper && !negative))
            plot_pad_shape(run_, placed(record), oversize_, wanted == Wanted::as_pin1);
        else if (wanted == Wanted::yes && has_copper)
            cut_out_of_plane(record);
        else if (wanted == Wanted::yes && plane_)
            hole_disc(record, shape(record).isolation);
        else if (job_.has(drill_holes) && has_copper)
            hole_disc(record, 0);
    }

    /// On a negative, what is drawn is where the plane has no copper.
    void cut_out_of_plane(const PadRecord& record) {
        if (layer_bit(layer_, record.connections))
            thermal_relief(run_, placed(record));
        else if (run_.session.insulation_rings)
            insulation_ring(run_, placed(record));
        else
            clearance_disc(run_, placed(record));
    }

    void hole_disc(const PadRecord& record, int isolation) {
        // A drill of 60 and a clearance of 20, without isolation or oversize, make 80 before
        // scaling. A negative oversize can bring the result to 0 or below, and then nothing is
        // drawn.
        const int diameter = run_.device.scale_len_y(isolation + drill(record) + oversize_ + tech_.plane_clearance);
        if (drill(record) != 0 && diameter > 0)
            run_.plot.plot_pad(diameter, run_.place(record.position), run_.style.layer_colour(layer_));
    }

    void centre_mark(const PadRecord& record) {
        if (drill(record) == 0)
            return;
        const plotout::plot_device& device = run_.device;
        const std::int64_t percent = run_.session.list.centre_mark_percent;
        // The 50 rounds to the nearest unit: 33 percent of 50 is 16.5 and gives 17.
        const std::int64_t size = (percent * device.scale_len_x(drill(record)) + 50) / 100;
        const int diameter = clamp_u16(size + device.scale_len_x(growth_of_widths(job_)));
        const ScopedLayer layer(run_.plot, STRFMT("CTR%d", layer_));
        run_.plot.plot_pad(std::max(diameter, 1), run_.place(record.position), run_.style.frame.colour);
    }

    PlacedPad placed(const PadRecord& record) const {
        return {.shape = shape(record),
                .number = record.number,
                .side = side_of(layer_),
                .position = run_.place(record.position),
                .angle = axis_direction(run_, record.angle),
                .colour = run_.style.layer_colour(layer_)};
    }

    // Must return a reference to a lasting shape, because a PlacedPad refers to the shape and
    // keeps no copy.
    const pad_shape& shape(const PadRecord& record) const { return tech_.shape(record.number, side_of(layer_)); }
    int drill(const PadRecord& record) const { return tech_.drill_diameters[record.number]; }

    Run& run_;
    const plot_job& job_;
    const ipf_tech& tech_;
    int layer_;
    bool on_layer_; ///< otherwise the layer is plotted only for the sake of its pin-1 pads
    bool plane_;
    // In design units, and 0 when the job lacks the option, whatever amount it states.
    int oversize_;
};

} // namespace

void for_each_pad(Run& run, const PadSection& pads, FunctionRef<void(const PadRecord&)> visit, int reach) {
    if (run.halted())
        return;
    const Box in_sight = run.visible_part().grown(reach);
    // Reference points and unknown records are dealt with before the test of sight, so they count
    // wherever they lie.
    for (const PadRecord& record : pads.records) {
        if (record.kind == PadKind::reference_point)
            take_reference_point(run, record.position);
        else if (record.kind == PadKind::unknown)
            VDSPSTR("\r\n%s\r\n", run.message(msg::unknown_pad_record));
        else if (in_sight.contains(record.position))
            visit(record);
        else
            continue;
        // Not asked after a record that was out of sight. Leaving here skips the report on an
        // incomplete section.
        if (!run.may_go_on())
            return;
    }
    // Comes last, so the records that could be read are visited before the run is cut short.
    if (pads.end != PadSectionEnd::complete)
        report_incomplete(run, pads);
}

void plot_pad_layer(Run& run, int layer) {
    const PadSection* pads = run.session.design.pad_section();
    if (pads == nullptr) {
        VDSPSTR("\n\r %s: N 0", run.message(msg::no_pad_section));
        run.stop();
        return;
    }
    run.plot.plot_layer(STRFMT("PAD_%d", layer));
    PadLayer plotter(run, layer);
    // The reach comes from the same PadLayer that draws, so it is worked out for the same layer
    // and oversize.
    for_each_pad(run, *pads, [&](const PadRecord& record) { plotter.pad_record(record); }, plotter.reach(*pads));
}

} // namespace quastell::nemet
