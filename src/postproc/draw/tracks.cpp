/*
 * Replays the records of one section on the plotter, in their order. The two entry functions
 * choose the plot layer, fetch the section and hand it to a `SectionPlotter`, which visits the
 * records one by one. The records build on each other: a width holds until the next one, and a
 * start opens a chain that lines and arcs extend. A chain is drawn only when it is put out, so
 * this happens before a new track, an area or a text, and once more at the end.
 */
#include "postproc/draw/tracks.h"

#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"
#include "postproc/draw/areas.h"
#include "postproc/draw/texts.h"

#include <optional>

namespace quastell::nemet {
namespace {

/// Has one call operator for each kind of record.
class SectionPlotter {
public:
    // `colour_` is chosen by `copper_`, so `copper_` must stay declared before it.
    SectionPlotter(Run& run, int number, const TrackSection& records)
        : run_(run),
          plot_(run.plot),
          number_(number),
          section_(records),
          copper_(number <= most_layers),
          colour_(copper_                      ? run.style.layer_colour(number)
                  : number == section::outline ? run.style.frame.colour
                                               : run.style.silkscreen.colour) {
        // Gives tracks before the first width record a width, and fills `in_sight_`, which the
        // first start record is tested against.
        set_width(line_width(0));
    }

    void plot() {
        if (run_.halted())
            return;
        const std::vector<TrackRecord>& records = section_.records;
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (const TrackReach* hidden = track_out_of_sight(records[i])) {
                // Passes over the records that follow the start; the loop's own step passes the
                // start itself. With a start at 10 and 3 lines, the next record is 14.
                i += hidden->lines;
                continue;
            }
            track_record(records[i]);
            if (!run_.may_go_on())
                return;
        }
        // No further record puts out the last track.
        plot_.put_chain();
        if (section_.end != TrackSectionEnd::complete)
            report_end_of_file();
    }

    void operator()(const TrackWidth& record) {
        // Zero is tested before growth, so a width of 0 suspends drawing whatever the oversize.
        // Growth of -12 on a width of 10 gives -2 and suspends it too.
        const int grown = record.width + growth_of_widths(run_.job);
        set_width(record.width != 0 && grown > 0 ? std::optional(line_width(grown)) : std::nullopt);
    }

    void operator()(const TrackStart& record) {
        // Comes before the width test, so that the previous track is drawn even if this one is
        // not.
        plot_.put_chain();
        if (!width_)
            return;
        const int margin = copper_ ? plotout::track_margin(*width_) : plotout::fine_margin(*width_);
        plot_.chain.start_chain({*width_, plot_.plot_pen(colour_, *width_), margin}, run_.place(record.point));
    }

    void operator()(const TrackLine& record) {
        if (width_)
            plot_.chain.extend_chain(run_.place(record.end));
    }

    void operator()(const TrackArc& record) {
        if (width_)
            plot_.chain.arc_chain(run_.place(record.centre), Angle{record.sweep});
    }

    // Kept in the run, where `plot_board_text` reads it, so it outlives this plotter.
    void operator()(const TextSize& record) { run_.text_size = record; }

    void operator()(const AreaIndex& record) {
        plot_.put_chain();
        if (width_)
            copper_area(run_, section_.areas[record.index], {colour_, *width_});
    }

    // Does not ask for `width_`: texts are plotted even while drawing is suspended.
    void operator()(const TextIndex& record) {
        plot_.put_chain();
        plot_board_text(run_, section_.texts[record.index], number_, colour_);
    }

    void operator()(const UnknownRecord& record) {
        VDSPSTR("\r\n%s %d : %c\r\n", run_.message(msg::unknown_track_record), number_, record.letter);
    }

private:
    void track_record(const TrackRecord& record) { std::visit(*this, record); }

    /// Null unless the record starts a track that cannot show.
    const TrackReach* track_out_of_sight(const TrackRecord& record) const {
        const TrackStart* start = std::get_if<TrackStart>(&record);
        if (start == nullptr)
            return nullptr;
        // A track whose number of lines is unknown cannot be skipped, so it counts as in sight
        // wherever it lies.
        const TrackReach& reach = section_.reaches[start->reach];
        return reach.lines == TrackReach::unknown || reach.box.overlaps(in_sight_) ? nullptr : &reach;
    }

    void set_width(std::optional<int> width) {
        width_ = width;
        // Turns the device width back into design units, in which the boxes of the tracks are
        // measured. At twice true size, a width of 20 grows the visible part by 10.
        in_sight_ = run_.visible_part().grown(width.value_or(0) * plotout::true_size / run_.device.scale);
    }

    /// Outside the copper the plot definition sets the width, and the design only says whether there is a line.
    int line_width(int in_design) const {
        // The scale is in percent, and adding 49 rounds an exact half down: a width of 5 at 150
        // percent gives 7.
        return copper_ ? run_.device.scale_len_x(in_design)
                       : (run_.style.silkscreen.width * run_.device.scale + 49) / 100;
    }

    // Runs after the records that could be read are plotted, so what there is of the section is
    // still drawn.
    void report_end_of_file() {
        if (section_.end == TrackSectionEnd::end_of_file_in_text)
            VDSPSTR("\n\r***  %s (M)  ***\n\r", run_.message(msg::plot_file_ends_early));
        else
            run_.session.design.report(msg::plot_file_ends_early);
        run_.cut_short();
    }

    Run& run_;
    plotout::Plotter& plot_;
    int number_;
    const TrackSection& section_;
    bool copper_;
    int colour_;
    std::optional<int> width_; ///< in device units; nothing while drawing is suspended
    Box in_sight_;             ///< where in the design a centre line of that width can show
};

} // namespace

// Half the divisor is added to round a positive product to the nearest: 740 gives 1, 750 gives 2.
int growth_of_widths(const plot_job& job) {
    return job.has(JobOption::oversize) ? (job.oversize * plotout::pcb_units_per_inch + 250) / 500 : 0;
}

// A number that is no layer is only reported and the run goes on, while a layer without a section
// stops it.
void plot_track_layer(Run& run, int section_number) {
    if (section_number > most_layers && section_number != section::outline) {
        VDSPSTR("%s: %d ", run.message(msg::no_such_layer), section_number);
        return;
    }
    const TrackSection* records = run.session.design.track_section(section_number);
    if (records == nullptr) {
        VDSPSTR("\n\r%s: %d", run.message(msg::no_track_section), section_number);
        run.stop();
        return;
    }
    run.plot.plot_layer(section_number == section::outline ? "BORDER" : STRFMT("TRACE_%d", section_number));
    SectionPlotter(run, section_number, *records).plot();
}

void plot_silkscreen(Run& run, char letter) {
    // The letters count up from the section of 'A', so 'C' is two sections further.
    const int number = section::silkscreen_a + (letter - 'A');
    run.plot.plot_layer(STRFMT("SILK_%c", letter));
    const TrackSection* records = run.session.design.track_section(number);
    if (records == nullptr) {
        VDSPSTR("\n\r%s: R %c", run.message(msg::no_silkscreen_section), letter);
        run.stop();
        return;
    }
    SectionPlotter(run, number, *records).plot();
}

} // namespace quastell::nemet
