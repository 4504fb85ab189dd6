/*
 * Reads, edits and writes the aperture table and prints the list of a photoplot run. Reading goes
 * line by line through a `LineReader`, and only lines that name an aperture become entries.
 * `aper_scale` must run before sizes are compared, since it turns mils into device units and
 * clears the usage marks. Those marks are filled in during the run, and `write_aperture_list`
 * reads them afterwards.
 */
#include "plotout/tools/aperture_table.h"

#include "foundation/app/scanner.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/convert.h"

#include <algorithm>
#include <optional>

namespace quastell::plotout {
namespace {

constexpr int mils_per_inch = 1000;

struct UseWords {
    ApertureUse use;
    std::string_view in_file;
    std::string_view in_report;
};

constexpr UseWords use_words[] = {
    {ApertureUse::flash, "FLASH", "Flash"},
    {ApertureUse::draw, "DRAW", "Draw"},
    {ApertureUse::general, "GENERAL", "General"},
};

// Null for a value outside the table, which is how `read_aper_line` detects an unknown use.
const UseWords* words_for(ApertureUse use) {
    const auto* found =
        std::find_if(std::begin(use_words), std::end(use_words), [&](auto& row) { return row.use == use; });
    return found == std::end(use_words) ? nullptr : found;
}

/// The words of one line, read no further than the caller asks, so that a fault is reported on the right word.
class LineReader {
public:
    explicit LineReader(scanner& file) : file_(file) {}

    bool at_end_of_file() const { return at_end_of_file_; }

    /// Empty behind the last word.
    std::string_view word() {
        static constexpr Separators word_ends = " \t\n";
        if (ended_)
            return {};
        const std::optional<std::string_view> token = file_.scan_token_or_rest(word_ends);
        at_end_of_file_ = !token;
        // A separator that is not blank ends the line, and so does the end of the file. After that
        // `word` returns empty without touching the scanner, so the next line is not eaten.
        ended_ = at_end_of_file_ || !is_blank(file_.scan_separator());
        return token.value_or("");
    }

    void skip_rest() {
        while (!ended_)
            word();
    }

private:
    scanner& file_;
    bool ended_ = false;
    bool at_end_of_file_ = false;
};

std::optional<int> number_within(std::string_view word, int lowest, int highest) {
    const auto number = CVTATOL(word);
    if (number.error || number.wrapped || number.value < lowest || number.value > highest)
        return std::nullopt;
    return number.value;
}

/// A line without an aperture leaves the entry's D-code at 0.
ApertureFault read_aper_line(LineReader& line, aperture& entry) {
    const std::string_view first = line.word();
    // Worked out separately because `number_within` refuses 0 as a D-code. A lone 0 is skipped as
    // a line without an aperture, but 0 followed by another word is a bad line.
    const bool is_nought = CVTATOL(first).value == 0;
    const std::optional<int> d_code = number_within(first, first_d_code, last_d_code);
    if (!d_code)
        return is_nought && line.word().empty() ? ApertureFault::none : ApertureFault::bad_line;

    const std::optional<int> mils = number_within(line.word(), 0, UINT16_MAX);
    if (!mils)
        return ApertureFault::bad_line;

    const std::string_view use_word = line.word();
    // Only the first letter decides, in either case, so "d" and "DRAW" are the same; a missing
    // word means general. The cast accepts any character, hence the check that follows.
    const ApertureUse use = use_word.empty() ? ApertureUse::general : ApertureUse{to_upper(use_word.front())};
    if (!words_for(use))
        return ApertureFault::bad_use;

    // Further words are ignored, but must be consumed so that the next reader starts on a new
    // line. The fault returns above skip this and leave the scanner at the word.
    line.skip_rest();
    entry = {.d_code = *d_code, .mils = *mils, .use = use};
    return ApertureFault::none;
}

} // namespace

ApertureFault ApertureTable::read(scanner& file) {
    entries_.clear();
    // Lines without an aperture do not count towards the capacity. Once the table is full, reading
    // stops and further lines are left unread.
    while (entries_.size() < capacity) {
        LineReader line(file);
        aperture entry;
        if (const ApertureFault fault = read_aper_line(line, entry); fault != ApertureFault::none)
            return fault;
        if (entry.d_code != 0)
            entries_.push_back(entry);
        if (line.at_end_of_file())
            break;
    }
    return file.is_cut_short() ? ApertureFault::bad_line : ApertureFault::none;
}

void ApertureTable::write(OutputFile& file) const {
    // The same word order as `read_aper_line` expects, so the file can be read back.
    for (const aperture& entry : entries_)
        file.print("%02d %5d %s\n", entry.d_code, entry.mils, words_for(entry.use)->in_file);
}

void ApertureTable::aper_scale(const plot_device& device) {
    // One size has to serve both axes, so this is their mean, with a half rounded up. At 1200 dots
    // per inch, 50 mils become 50 * 1200 / 1000 = 60 units; the product is formed in 64 bits so it
    // cannot overflow.
    const int resolution = (device.x_res + device.y_res + 1) / 2;
    for (aperture& entry : entries_) {
        entry.size = clamp32(rounded_div(std::int64_t{entry.mils} * resolution, mils_per_inch));
        entry.largest_use = 0;
    }
}

std::size_t ApertureTable::aper_find_row(int d_code) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](auto& entry) { return entry.d_code == d_code; });
    return static_cast<std::size_t>(found - entries_.begin());
}

bool ApertureTable::put(const aperture& added) {
    // Removing first means that replacing an entry works even in a full table.
    std::erase_if(entries_, [&](const aperture& entry) { return entry.d_code == added.d_code; });
    if (entries_.size() == capacity)
        return false;
    entries_.push_back(added);
    sort();
    return true;
}

void ApertureTable::aper_delete_row(std::size_t row) {
    // A row past the end is ignored, so the "not found" result of `aper_find_row` can be passed in
    // directly.
    if (row < entries_.size())
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
}

// An insertion sort: everything before `entry` is already in order, and the rotation moves it
// behind the last D-code that is not larger. With 10, 30, 20 the last step turns 30, 20 into 20,
// 30.
void ApertureTable::sort() {
    // Entries with one D-code keep their order, since the first of two equal sizes is the one chosen.
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry)
        std::rotate(std::ranges::upper_bound(entries_.begin(), entry, entry->d_code, {}, &aperture::d_code), entry,
                    entry + 1);
}

void write_aperture_list(OutputFile& report, std::string_view design_name, const ApertureTable& table, int x_res) {
    report.print("====  Aperture list of %s  ====\r\n\r\n", design_name);
    report.write("D-code   mils     used for\r\n\r\n"
                 " -------------------------------------\r\n");
    for (const aperture& entry : table.entries()) {
        // Up to a tenth over the aperture's size is tolerated: for size 60, a use of 66 passes and
        // 67 gets the stars.
        const bool too_small = entry.largest_use > entry.size + entry.size / 10;
        // Usage is converted from device units back to mils by `x_res`; at 1200, 60 units print as
        // 50.
        report.print(" D%02d%8lu      (%4lu ) %s %s\r\n", entry.d_code, entry.mils,
                     mul_div(entry.largest_use, mils_per_inch, x_res), too_small ? "****" : "    ",
                     entry.largest_use == 0 ? "" : words_for(entry.use)->in_report);
    }
    report.write(" =====================================\r\n"
                 " When the 'used for' column is\r\n"
                 " zero, the D-code is not used.\r\n"
                 " '****' means, that there was\r\n"
                 " no appropriate aperture, so the\r\n"
                 " requested diam is approached.\r\n");
}

} // namespace quastell::plotout
