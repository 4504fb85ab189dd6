/*
 * Finds the sections of a board's plot file and reads each at most once per run. Opening reads
 * header and technology and marks the place behind them; every search starts from there or from
 * the section found last. Pads and tracks are looked for on demand and kept until rewind_sections,
 * which a new run and closing both call. The scanner only moves forward by itself, so
 * current_section_ has to tell truly where it stands, or a search would miss sections that lie
 * behind.
 */
#include "postproc/design/ipf_reader.h"

#include "foundation/app/file_names.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/standard_output.h"
#include "messages/nemet.h"

#include <utility>

namespace quastell::nemet {
namespace {

constexpr plotout::PlotFileKind board_plot_file{
    .magic = "PELORIN", .wrong_magic = msg::not_a_board, .first_version = 4, .last_version = 7};

constexpr bool is_silkscreen(int number) {
    return number == section::silkscreen_a || number == section::silkscreen_b;
}

// Takes the line end too. Of a CR LF pair it takes only the CR; the LF is passed over as white
// space by the next search.
void skip_line(scanner& file) {
    for (int c = 0; c != '\n' && c != '\r' && c != scanner::end_of_data;)
        c = file.scan_getc();
}

} // namespace

bool ipf_reader::open_ipf(std::string_view design_name) {
    close_ipf();
    file_ = plotout::open_plot_file(dialogs_, set_extension(design_name, plot_file_extension));
    // The header comes first, because reading the technology needs its version.
    if (file_ && !(read_ipf_header() && read_technology()))
        close_ipf();
    return is_open();
}

void ipf_reader::close_ipf() {
    scan_close(file_);
    rewind_sections();
}

bool ipf_reader::read_ipf_header() {
    std::optional<plotout::PlotFileHeader> header = plotout::read_plot_file_header(*file_, dialogs_, board_plot_file);
    if (header)
        header_ = std::move(*header);
    return header.has_value();
}

bool ipf_reader::read_technology() {
    plotout::FieldReader reader = fields();
    const TechResult result = read_ipf_tech(reader, dialogs_, header_.version, tech_);
    if (result == TechResult::end_of_file)
        show_text(STRFMT("%s: %s (Tech)", dialogs_.msg_get(msg::plot_file_ends_early), file_->file_name()));
    else if (result == TechResult::faulty)
        dialogs_.show_msg(msg::faulty_technology);
    ipf_mark_tech_end();
    return result == TechResult::good;
}

// Pointers handed out by pad_section and track_section are no longer valid after this.
void ipf_reader::rewind_sections() {
    current_section_ = unknown_section;
    pads_.reset();
    tracks_.clear();
}

const PadSection* ipf_reader::pad_section() {
    if (!pads_) {
        if (!seek_section(section::pads))
            return nullptr;
        plotout::FieldReader reader = fields();
        pads_ = read_pad_section(reader);
    }
    return &*pads_;
}

const TrackSection* ipf_reader::track_section(int number) {
    // C has no section of its own in the file: 102 is looked up as 101, and both share one entry.
    // Mirroring the texts is left to the caller.
    const int stored = number == section::silkscreen_c ? section::silkscreen_b : number;
    if (!tracks_.contains(stored)) {
        if (!seek_section(stored))
            return nullptr;
        plotout::FieldReader reader = fields();
        tracks_.emplace(stored, read_track_section(reader));
    }
    // The map does not move its entries, so pointers given out earlier hold while further sections
    // are added.
    return &tracks_.at(stored);
}

/// The outline comes first in the file, and the other sections follow in the order of their numbers.
bool ipf_reader::lies_behind(int target) const {
    // With section 3 read last, 5 lies ahead, but 2 lies behind, and so does 3, whose header has
    // been passed. After the outline every other section lies ahead. The unknown section, 2000,
    // exceeds all numbers and so always sends the search back.
    return target == section::outline || (current_section_ >= target && current_section_ != section::outline);
}

/// Leaves the scanner just behind the header.
bool ipf_reader::seek_section(int target) {
    if (lies_behind(target))
        ipf_back_to_tech_end();
    // Stays unknown if the search fails, so that the next one starts again from the technology's
    // end and not from wherever this one gave up.
    current_section_ = unknown_section;
    for (;;) {
        const std::optional<int> found = is_silkscreen(target) ? next_silkscreen_header() : next_numbered_header();
        if (!found || found == end_marker)
            return false;
        if (found == target)
            break;
        // A silkscreen header leaves the rest of its line unread. After a number the separator may
        // already be the line's end; skipping then would lose the following line, which may be a
        // header itself.
        if (is_silkscreen(target) || file_->scan_separator() != '\n')
            skip_line(*file_);
    }
    current_section_ = target;
    return true;
}

// An unreadable number ends the search just as the end of the file does.
std::optional<int> ipf_reader::next_numbered_header() {
    if (!find_line_beginning_with('N'))
        return std::nullopt;
    const plotout::Field<int> number = fields().ipf_short();
    return number.was_read() ? std::optional(number.value) : std::nullopt;
}

std::optional<int> ipf_reader::next_silkscreen_header() {
    if (!find_line_beginning_with('R') || !file_->scan_skip_white())
        return std::nullopt;
    const int letter = file_->scan_getc();
    // Only capitals count here, unlike the R before them. Another letter is reported and the
    // section then counts as lacking.
    if (letter == 'A' || letter == 'B')
        return letter == 'A' ? section::silkscreen_a : section::silkscreen_b;
    VDSPSSTD("\r\n\r\n");
    report(msg::bad_silkscreen_letter);
    return std::nullopt;
}

/// Takes the letter, which may be in either case.
bool ipf_reader::find_line_beginning_with(char letter) {
    // Looks only at the first character of a line that is not white space, so the scanner must not
    // stand in the middle of one.
    for (; file_->scan_skip_white(); skip_line(*file_))
        if (to_upper(char_of(file_->scan_getc())) == letter)
            return true;
    return false;
}

} // namespace quastell::nemet
