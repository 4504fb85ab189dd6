/*
 * Turns a plot job into the short texts that the job pages and the printout show. summarise builds
 * a Summariser for one job, and its summary method gathers the lines from helpers for single
 * options, lists of options and lists of layers. Track and pad masks are first converted to
 * positions in the stack, so that ranges follow its order, and the caller picks names or numbers
 * for them. A line that does not apply stays empty, and the caller decides how to show that.
 */
#include "postproc/menu/job_summary.h"

#include "foundation/support/text/format.h"
#include "messages/nemet.h"
#include "plotout/console/status.h"

#include <bit>
#include <span>

namespace quastell::nemet {
namespace {

using enum JobOption;

// Pairs an option with its message. The order in the tables below is the order of the words in the
// text.
struct NamedOption {
    JobOption option;
    int message;
};

constexpr NamedOption pad_kinds[] = {{drilled_pads, msg::option_drilled_pads},
                                     {undrilled_pads, msg::option_undrilled_pads},
                                     {via_pads, msg::option_via_pads},
                                     {drill_holes, msg::option_drill_holes}};
constexpr NamedOption silkscreens[] = {
    {silkscreen_a, msg::silkscreen_a}, {silkscreen_b, msg::silkscreen_b}, {silkscreen_c, msg::silkscreen_c}};
constexpr NamedOption text_kinds[] = {{general_texts, msg::option_general_texts},
                                      {component_names, msg::option_component_names},
                                      {aliases, msg::option_aliases}};

// Holds references to the session and the job, so it must not outlive them; summarise uses it
// within a single expression.
class Summariser {
public:
    Summariser(Session& session, const plot_job& job, LayerWords words)
        : session_(session), bench_(session.bench), stack_(session.design.tech().stack), job_(job), words_(words) {}

    JobSummary summary() const {
        // In the frame line corner marks win over the border: a job with both shows the corner
        // marks alone.
        JobSummary lines{.mirror = if_set(mirror, msg::mirrored),
                         .negative = if_set(negative_planes, msg::negative_planes),
                         .frame = job_.has(corner_marks) ? bench_.msg_get(msg::option_corner_marks)
                                                         : if_set(border, msg::option_border),
                         .pin1_layers = pin1_layers(),
                         .track_layers = settings_layer_list(stack_.layers_to_positions(job_.track_layers)),
                         .silkscreens = joined(silkscreens),
                         .reference_marks = plotout::on_or_off(bench_, job_.has(reference_marks))};
        // The default values 8 and 2 read 8..10 mils. A job without the option keeps its numbers
        // but shows no remark.
        if (job_.has(oversize))
            lines.oversize = STRFMT("[%s: %d..%d mils]", bench_.msg_get(msg::oversize), job_.oversize,
                                    job_.oversize + job_.pen_excess);
        if (job_.has(centre_marks))
            lines.centre_marks =
                STRFMT("%s [%d%%]", bench_.msg_get(msg::option_centre_marks), session_.list.centre_mark_percent);
        // Both a pad layer and a pad kind are needed; with just one of them the two pad lines stay
        // empty.
        if (const PositionMask pads = stack_.layers_to_positions(job_.pad_layers);
            pads != 0 && !joined(pad_kinds).empty()) {
            // The comma at the end leads on to the layers, which go on the line below.
            lines.pad_kinds = joined(pad_kinds) + ", ";
            lines.pad_layers = settings_layer_list(pads);
        }
        // Texts are listed just with a silkscreen; without one their options are passed over.
        if (!lines.silkscreens.empty())
            lines.texts = joined(text_kinds);
        return lines;
    }

private:
    std::string if_set(JobOption option, int message) const { return job_.has(option) ? bench_.msg_get(message) : ""; }

    // The comma goes before a word once the list has one, so the text neither starts nor ends with
    // a comma.
    std::string joined(std::span<const NamedOption> options) const {
        std::string list;
        for (const auto& [option, message] : options)
            if (job_.has(option))
                list.append(list.empty() ? "" : ", ").append(bench_.msg_get(message));
        return list;
    }

    /// The printout has the sides' layer numbers here, and not their positions.
    std::string pin1_layers() const {
        // With neither option the mask is 0, which makes the list empty.
        const LayerMask sides = (job_.has(top_pin1_pads) ? layer_mask(top_layer) : 0) |
                                (job_.has(bottom_pin1_pads) ? layer_mask(bottom_layer) : 0);
        return settings_layer_list(words_ == LayerWords::names ? stack_.layers_to_positions(sides) : sides);
    }

    /// Neighbours are given as a range: "on TOP..Inner 2, Inner 5".
    std::string settings_layer_list(PositionMask positions) const {
        std::string list;
        // Take positions 0, 1 and 4 in numbers: the mask is 19, first is 0 and end is 2, which
        // gives 1..2. Clearing the bits below 2 leaves 16, with first 4 and end 5, which adds 5.
        // In 64 bits a run up to bit 31 can still be shifted by its end of 32.
        for (std::uint64_t rest = positions; rest != 0;) {
            const int first = std::countr_zero(rest);
            const int end = first + std::countr_one(rest >> first);
            list += (list.empty() ? bench_.msg_get(msg::on_layers) + " " : ", ") + word_for(first);
            if (end - first > 1)
                list += ".." + word_for(end - 1);
            // Clears the run just named. The bit at first is set, so end is greater than first and
            // the loop is sure to finish.
            rest = rest >> end << end;
        }
        return list;
    }

    std::string word_for(int position) const {
        // Positions count from 0 but are printed from 1, so position 0 becomes 1.
        return words_ == LayerWords::names ? stack_.layer_name_10(position) : STRFMT("%d", position + 1);
    }

    Session& session_;
    plotout::Workbench& bench_;
    const layer_order& stack_;
    const plot_job& job_;
    LayerWords words_;
};

} // namespace

// The job need not be in the session's list, but its centre mark size is taken from there.
JobSummary summarise(Session& session, const plot_job& job, LayerWords words) {
    return Summariser(session, job, words).summary();
}

} // namespace quastell::nemet
