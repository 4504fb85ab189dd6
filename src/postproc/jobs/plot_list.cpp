/*
 * Reads a plot list from text and writes it back, and tells how many of its jobs plot anything.
 * Reading goes strictly forward: the version, then the 50 jobs in order, then the centre mark
 * size. The helpers take one word at a time together with the separator that must follow it, and
 * the first mismatch ends the reading. Writing keeps the same order and number bases, so both
 * sides must change together.
 */
#include "postproc/jobs/plot_list.h"

#include "foundation/app/scanner.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/convert.h"

#include <algorithm>
#include <optional>

namespace quastell::nemet {
namespace {

constexpr int most_counted_jobs = 31;

constexpr Separators head_ends = "V#*,.;\n\r";
constexpr Separators word_ends = "#*,.;\n\r";
constexpr Separators value_ends = "#*,;\n\r";

// The separator is part of the check: a word followed by anything but end counts as missing. A job
// with one field too few therefore fails instead of shifting its values.
std::optional<std::string_view> word_ending_at(scanner& file, const Separators& separators, char end) {
    const std::optional<std::string_view> word = file.scan_token(separators);
    return word && file.scan_separator() == end ? word : std::nullopt;
}

// Passes over everything before the mark, other marks included. A search for '#' also runs past
// the '*' line, so a list with fewer than 50 jobs runs out of words and gives bad_layout.
bool skip_to(scanner& file, char mark) {
    while (file.scan_token(word_ends))
        if (file.scan_separator() == mark)
            return true;
    return false;
}

bool read_hex(scanner& file, const Separators& separators, char end, std::uint32_t& value) {
    const std::optional<std::string_view> word = word_ending_at(file, separators, end);
    if (word)
        value = CVTATOLH(*word).value;
    return word.has_value();
}

bool read_decimal(scanner& file, const Separators& separators, char end, int& value) {
    const std::optional<std::string_view> word = word_ending_at(file, separators, end);
    if (word)
        value = CVTATOI(*word).value;
    return word.has_value();
}

bool read_version(scanner& file) {
    int major = 0;
    int minor = 0;
    // At version 4.20, V4.7 and V4.20 pass, while V4.21 and V3.9 do not.
    return word_ending_at(file, head_ends, 'V') && read_decimal(file, word_ends, '.', major) &&
           read_decimal(file, word_ends, ';', minor) && major == major_version && minor <= minor_version;
}

bool read_job(scanner& file, plot_job& job) {
    return skip_to(file, '#') && read_hex(file, word_ends, ',', job.track_layers) &&
           read_hex(file, word_ends, ',', job.pad_layers) && read_hex(file, value_ends, ',', job.options) &&
           read_decimal(file, value_ends, ',', job.oversize) && read_decimal(file, value_ends, ';', job.pen_excess);
}

} // namespace

bool plot_job::used() const {
    using enum JobOption;
    // Pad kinds and texts do not count by themselves; the summary, too, shows them just with pad
    // layers or a silkscreen.
    return track_layers != 0 || pad_layers != 0 ||
           has_any({corner_marks, border, top_pin1_pads, bottom_pin1_pads, silkscreen_a, silkscreen_b, silkscreen_c,
                    drill_holes, centre_marks});
}

plot_job all_layers_job(const layer_order& stack) {
    using enum JobOption;
    // Takes silkscreen_c without silkscreen_b, in keeping with the rule in toggles that a job has
    // one of the two.
    return {.track_layers = stack.all_layers(),
            .pad_layers = stack.all_layers(),
            .options = option_bits({corner_marks, border, via_pads, drilled_pads, undrilled_pads, top_pin1_pads,
                                    bottom_pin1_pads, silkscreen_a, silkscreen_c, general_texts, component_names,
                                    aliases, drill_holes, centre_marks})};
}

int plot_list::count_used_jobs() const {
    int count = 0;
    // The limit is tested before the job is looked at. If jobs 0 to 2 and 4 are used, the answer
    // is 3.
    while (count < most_counted_jobs && jobs[count].used())
        ++count;
    return count;
}

ListFault read_pls(scanner& file, plot_list& list) {
    if (!read_version(file))
        return ListFault::wrong_version;
    for (plot_job& job : list.jobs)
        if (!read_job(file, job))
            return ListFault::bad_layout;
    std::uint32_t percent = 0;
    // The percentage is hexadecimal in the file, so 40 stands there as *28;.
    if (!skip_to(file, '*') || !read_hex(file, value_ends, ';', percent))
        return ListFault::bad_layout;
    list.centre_mark_percent = low_word(percent);
    return ListFault::none;
}

void write_pls(OutputFile& file, const plot_list& list) {
    file.print("V%d.%d;\n", major_version, minor_version);
    // The masks are hexadecimal and the two sizes decimal: a job with default values becomes
    // #0,0,0,8,2;.
    for (const plot_job& job : list.jobs)
        file.print("#%lx,%lx,%lx,%d,%d;\n", job.track_layers, job.pad_layers, job.options, job.oversize,
                   job.pen_excess);
    file.print("*%lx;\n", list.centre_mark_percent);
}

} // namespace quastell::nemet
