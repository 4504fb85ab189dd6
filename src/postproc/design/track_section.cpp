/*
 * Reads lettered records into one flat list of small variants that keeps the file's order. Areas,
 * texts and track reaches go into side lists, and the flat list holds just their indices, which
 * keeps its elements small. The last element of reaches describes the track being read: a start
 * opens it, and lines and arcs update it. Reading ends at an N or R, which is given back, or when
 * the data runs out.
 */
#include "postproc/design/track_section.h"

#include "foundation/support/core/integers.h"

#include <optional>
#include <utility>

namespace quastell::nemet {
namespace {

using plotout::After;

class TrackSectionReader {
public:
    explicit TrackSectionReader(plotout::FieldReader& fields) : fields_(fields), file_(fields.file()) {}

    TrackSection read() && {
        while (!end_)
            read_record();
        section_.end = *end_;
        return std::move(section_);
    }

private:
    // Stands in the switch for a letter that could not be read.
    static constexpr char no_more_records = '\0';

    void read_record() {
        const char letter = next_letter();
        switch (to_upper(letter)) {
        case 'C':
            add(TrackWidth{unsigned_field()});
            break;
        case 'U':
            read_start();
            break;
        case 'D':
            read_line();
            break;
        case 'A':
            read_arc();
            break;
        case 'G':
            add(TextSize{signed_field(), signed_field(), signed_field()});
            break;
        case 'Q':
            read_area();
            break;
        case 'M':
            read_text();
            break;
        case 'N':
        case 'R':
            put_letter_back();
            end_ = TrackSectionEnd::complete;
            break;
        case no_more_records:
            end_ = TrackSectionEnd::end_of_file;
            break;
        default:
            add(UnknownRecord{letter});
        }
    }

    void read_start() {
        const FilePoint start = point();
        // The index is taken before the push, so it names the reach added next. first_line_ is
        // taken after add(), so it points just behind the start.
        add(TrackStart{start, static_cast<std::uint32_t>(section_.reaches.size())});
        section_.reaches.push_back({.box = {start, start}});
        first_line_ = section_.records.size();
    }

    void read_line() {
        const FilePoint end = point();
        if (!section_.reaches.empty()) {
            TrackReach& reach = section_.reaches.back();
            // With the start at record 4, first_line_ is 5. The first line finds 5 records and 0
            // lines, the second 6 and 1, so both continue the run. A width record in between makes
            // the numbers differ, and the count becomes unknown. As that is -1, it never matches
            // again.
            const bool unbroken = reach.lines == to_int(section_.records.size() - first_line_);
            reach = {reach.box.including(end), unbroken ? reach.lines + 1 : TrackReach::unknown};
        }
        add(TrackLine{end});
    }

    void read_arc() {
        // The box does not grow for an arc, so the track must not count as fully described by it.
        // Later lines cannot bring the count back.
        if (!section_.reaches.empty())
            section_.reaches.back().lines = TrackReach::unknown;
        add(TrackArc{point(), signed_field()});
    }

    void read_area() {
        CopperArea area{.hatch_step = unsigned_field(After::blank),
                        .directions = low_word(fields_.ipf_hex(After::blank).value)};
        // Each L opens an outline and the K records behind it are its points: L K K L K gives
        // outlines of two points and one. The first other letter is put back for read_record().
        while (takes_letter('L'))
            area.outlines.push_back(copper_outline());
        add(AreaIndex{static_cast<std::uint32_t>(section_.areas.size())});
        section_.areas.push_back(std::move(area));
    }

    std::vector<FilePoint> copper_outline() {
        std::vector<FilePoint> points;
        while (takes_letter('K'))
            points.push_back(point(After::blank));
        return points;
    }

    void read_text() {
        // With nothing left behind the letter, the section ends with its own code and no text is
        // stored.
        if (!file_.scan_skip_white()) {
            end_ = TrackSectionEnd::end_of_file_in_text;
            return;
        }
        // The initialisers run in the order written, which must stay the file's order: kind,
        // position, angle, text. The enum is based on char, so a kind letter without a name of its
        // own is kept as well.
        BoardText text{.kind = static_cast<TextKind>(to_upper(char_of(file_.scan_getc()))),
                       .position = point(After::blank),
                       .angle = Angle{signed_field(After::blank)},
                       .text = fields_.ipf_line(After::blank).value};
        add(TextIndex{static_cast<std::uint32_t>(section_.texts.size())});
        section_.texts.push_back(std::move(text));
    }

    char next_letter() {
        // Overwritten by each call, so put_letter_back() can return just the latest letter and
        // must come before another is read.
        record_start_ = file_.scan_tell();
        return fields_.ipf_record_letter().value_or(no_more_records);
    }

    void put_letter_back() { file_.scan_seek(record_start_); }

    bool takes_letter(char wanted) {
        if (to_upper(next_letter()) == wanted)
            return true;
        put_letter_back();
        return false;
    }

    std::uint16_t unsigned_field(After rule = After::any) { return wrap_u16(fields_.ipf_ushort(rule).value); }
    std::int16_t signed_field(After rule = After::any) { return wrap16(fields_.ipf_short(rule).value); }
    FilePoint point(After rule = After::any) { return {unsigned_field(rule), unsigned_field(rule)}; }

    template <class Record>
    void add(const Record& record) {
        section_.records.emplace_back(record);
    }

    plotout::FieldReader& fields_;
    scanner& file_;
    TrackSection section_;
    std::optional<TrackSectionEnd> end_;
    std::int64_t record_start_ = 0;
    std::size_t first_line_ = 0; ///< where the records behind the last start begin
};

} // namespace

TrackSection read_track_section(plotout::FieldReader& fields) {
    return TrackSectionReader(fields).read();
}

} // namespace quastell::nemet
