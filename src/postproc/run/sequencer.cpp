/*
 * Decides what comes next in a run and draws it. A loop asks job_used, which moves on to the next
 * drill span or job and makes it current, and then calls run_job, which may be repeated for the
 * same item. A job is drawn as silkscreens, copper layers and frame, with a look at the disk and
 * for Esc before each part. close_output ends a file, and run_summary ends the run and gives its
 * code.
 */
#include "postproc/run/sequencer.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"
#include "postproc/draw/frame.h"
#include "postproc/draw/pads.h"
#include "postproc/draw/tracks.h"

namespace quastell::nemet {
namespace {

using enum JobOption;

struct FrameParts {
    bool border = false;
    bool corner_marks = false;
};

void plot_frame(Run& run, FrameParts parts) {
    // may_go_on stands last, so that it is asked only if there is something to draw.
    if (!(parts.border || parts.corner_marks) || !run.draws_frame() || !run.may_go_on())
        return;
    run.plot.plot_layer("CORNER");
    plot_legend(run);
    if (parts.border) {
        run.plot.plot_layer("BORDER");
        plot_border(run);
    }
    if (parts.corner_marks) {
        run.plot.plot_layer("CORNER");
        plot_corner_marks(run);
    }
}

void plot_silkscreens(Run& run) {
    constexpr struct {
        JobOption option;
        char letter;
    } silkscreens[] = {{silkscreen_a, 'A'}, {silkscreen_b, 'B'}, {silkscreen_c, 'C'}};
    for (const auto& [option, letter] : silkscreens)
        if (run.job.has(option) && run.may_go_on())
            plot_silkscreen(run, letter);
}

// The top or bottom layer counts as having pads when just its pin 1 pads are wanted, even with its
// bit in pad_layers clear.
bool plots_pads_of(const plot_job& job, int layer) {
    return layer_bit(layer, job.pad_layers) || (layer == top_layer && job.has(top_pin1_pads)) ||
           (layer == bottom_layer && job.has(bottom_pin1_pads));
}

void plot_copper_layer(Run& run, int layer) {
    if (layer_bit(layer, run.job.track_layers) && run.may_go_on())
        plot_track_layer(run, layer);
    if (!plots_pads_of(run.job, layer) || !run.may_go_on())
        return;
    // Only a note on the console; the layer's pads are plotted all the same.
    if (run.job.has(negative_planes) && !layer_bit(layer, run.tech.plane_layers))
        VDSPSSTD("\r\n\n%s: %d\r\n\n", run.message(msg::not_a_plane), layer);
    plot_pad_layer(run, layer);
}

void plot_one_job(Run& run) {
    plot_silkscreens(run);
    for (int layer = 1; layer <= last_copper_layer; ++layer)
        plot_copper_layer(run, layer);
    plot_frame(run, {.border = run.job.has(border), .corner_marks = run.job.has(corner_marks)});
}

void plot_target_job(Run& run, TargetPlot& targets) {
    targets.plot_targets();
    plot_frame(run, {.border = true});
}

} // namespace

JobSequence::JobSequence(Run& run) : run_(run) {
    const bool drill_targets = run.kind.mode == JobMode::drill_targets;
    if (drill_targets)
        targets_.emplace(run);
    // A DXF drawing of the targets has the jobs in it as well.
    if (run.kind.all_layers)
        jobs_ = {all_layers_job(run.tech.stack)};
    else if (!drill_targets || run.is_dxf())
        jobs_.assign(run.session.list.jobs.begin(), run.session.list.jobs.end());
}

bool JobSequence::job_used() {
    if (run_.halted())
        return false;
    if (next_span())
        return true;
    // Jobs have their turn once no span is left. The first unused entry ends the list, so used
    // jobs have to stand together at its front.
    if (next_job_ == jobs_.size() || !jobs_[next_job_].used())
        return false;
    run_.job_setup(jobs_[next_job_++]);
    return true;
}

bool JobSequence::next_span() {
    // After the last span the targets are dropped; from then on this returns false at once,
    // target_span is empty and run_job draws jobs.
    if (targets_ && !targets_->next_drill_span())
        targets_.reset();
    run_.target_span = targets_ ? std::optional(targets_->current_span()) : std::nullopt;
    return targets_.has_value();
}

bool JobSequence::run_job() {
    if (targets_)
        plot_target_job(run_, *targets_);
    else
        plot_one_job(run_);
    if (!run_.disk_full && !run_.bench.output_disk_full())
        return true;
    plotout::stop_for_full_disk(run_.bench);
    return false;
}

void close_output(Run& run) {
    // A halted run keeps its file open here, for run_summary to delete.
    if (run.halted() || !run.bench.output.is_open())
        return;
    if (!run.device.printer_mode)
        run.plot.driver.drv_stop();
    if (!run.bench.output.close_out_file())
        plotout::stop_for_full_disk(run.bench);
}

int run_summary(Run& run) {
    run.bench.output.delete_output();
    if (!run.halted())
        return 0;
    plotout::raise_alarm_if_cut_short(run.bench);
    VDSPSTR("\n\n\r***  %s !  ***\r\n", run.message(msg::run_stopped));
    return run_failed_code;
}

} // namespace quastell::nemet
