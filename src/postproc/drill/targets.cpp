/*
 * Plots a symbol on every hole of a drill span, chosen by the hole's drill group, and adds a
 * legend of symbols and sizes. The constructor makes the plan for all spans. The caller then has
 * to call next_drill_span before each plot, since the current span is found from the count of
 * spans begun. The shapes are read when the first target is drawn and are kept for the later
 * spans.
 */
#include "postproc/drill/targets.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/draw/frame.h"
#include "postproc/draw/pads.h"
#include "postproc/drill/drill_legend.h"
#include "postproc/drill/drill_report.h"

#include <utility>

namespace quastell::nemet {
namespace {

constexpr std::string_view drill_target_shape_file = "target.shp";

// In design units. A target keeps its size at every scale.
constexpr int target_line_width = 6;
constexpr int ten_mils = 12;

} // namespace

// On failure the plan stays empty, so next_drill_span returns false at the first call and no span
// is looked up. Only the missing section is reported here, as drill_sizes reports its own errors.
TargetPlot::TargetPlot(Run& run) : run_(run), pads_(run.session.design.pad_section()) {
    if (pads_ == nullptr) {
        VDSPSTR("\n\r%s", run.message(msg::no_holes_to_mark));
        run.stop();
    } else if (std::optional<DrillPlan> plan = drill_sizes(run.session, *pads_)) {
        plan_ = std::move(*plan);
    } else {
        run.cut_short();
    }
}

bool TargetPlot::next_drill_span() {
    if (spans_begun_ == plan_.spans.size())
        return false;
    ++spans_begun_;
    return true;
}

void TargetPlot::plot_targets() {
    for_each_pad(run_, *pads_, [&](const PadRecord& record) { plot_drill_target(record); });
    if (!run_.device.printer_mode && !run_.halted() && run_.draws_frame())
        drill_legend();
}

void TargetPlot::plot_drill_target(const PadRecord& record) {
    if (const int group = plan_.groups.group_of(record.number); group != no_drill_group && span().holds(record))
        draw_drill_targets(group, run_.place(record.position));
}

void TargetPlot::draw_drill_targets(int group, Point centre) {
    // The shapes come first, so that a failure leaves before a layer is opened.
    if (!load_shapes())
        return;
    const ScopedLayer layer(run_.plot, layer_name());
    run_.plot.plot_pen(run_.style.frame.colour, run_.device.dev_len_x(target_line_width));
    // Group 5 has B shape 5 / 4 = 1 and C shape 5 % 4 = 1. From group 32 on there is no B shape,
    // and the C shapes begin again at 0.
    if (const TargetShape* const outer = shapes_->b_shape(group))
        draw_target_shape(*outer, centre);
    draw_target_shape(shapes_->c_shape(group), centre);
}

std::string TargetPlot::drill_size_text(int group) const {
    // The namespace is needed because the member of the same name hides the free function.
    return nemet::drill_size_text(plan_.groups.diameter(group), run_.session.metric_coordinates);
}

std::string TargetPlot::layer_name() const {
    return STRFMT("TARG%d", run_.job_counter);
}

bool TargetPlot::load_shapes() {
    // Shapes once read are used again. Without them, a halted run does not try the file a second
    // time.
    if (shapes_ || run_.halted())
        return shapes_.has_value();
    if (const std::unique_ptr<scanner> file = scan_open_mode(drill_target_shape_file, FileMode::text))
        shapes_ = read_target_shapes(*file, run_.bench.dialogs);
    else
        run_.bench.dialogs.error_box(msg::no_shapes_file);
    if (!shapes_)
        run_.stop();
    return shapes_.has_value();
}

void TargetPlot::draw_target_shape(const TargetShape& shape, Point centre) {
    // One mil is 1.2 design units, which an int cannot hold, so ten mils are converted and the
    // division by 10 comes last. If ten mils are 30 device units, a point at 25 mils lies 25 * 30
    // / 10 = 75 from the centre.
    const int unit = run_.device.dev_len_x(ten_mils);
    bool pen_up = true;
    for (const Point point : shape) {
        const Point to = centre + Point{mul_div(point.x, unit, 10), mul_div(point.y, unit, 10)};
        // The mark is compared in mils, before scaling, and is itself neither moved to nor drawn.
        // The point behind it gets a move, which lowers the pen for the lines that follow.
        if (point == pen_up_mark)
            pen_up = true;
        else if (std::exchange(pen_up, false))
            run_.plot.plot_move(to);
        else
            run_.plot.plot_draw(to);
    }
}

void TargetPlot::drill_legend() {
    // The symbols open a layer for themselves, but the text needs this one.
    const ScopedLayer layer(run_.plot, layer_name());
    int group = 0;
    for (const LegendEntry& entry : lay_out_drill_legend(run_.device, group_count())) {
        plotout::TextFormat format = legend_text;
        format.angle = entry.text_angle;
        draw_drill_targets(group, entry.target);
        // The group goes up only here, after the symbol and its size have both used it. At the end
        // it is the number of entries that were laid out, and fewer than the groups means that
        // some found no room.
        run_.plot.plot_text(entry.text, format, drill_size_text(group++));
    }
    if (group == group_count())
        return;
    VSTSETATTR(0);
    VDSPSTR("\n\r^r%s^r", run_.message(msg::legend_does_not_fit));
    plotout::sound_attention();
}

} // namespace quastell::nemet
