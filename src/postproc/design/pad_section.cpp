/*
 * Turns a stream of lettered records into finished pad records by keeping a running state. read()
 * repeats read_record() until end_ is set: setting letters change next_ or one of the two current
 * pad numbers, and a pad letter completes next_ and pushes a copy of it. S 5, X 100, F 200, F 300
 * thus gives two pads of number 5, at (100, 200) and (100, 300). An index outside its table sets
 * end_ as well, so no further record is read.
 */
#include "postproc/design/pad_section.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"

#include <optional>
#include <utility>

namespace quastell::nemet {
namespace {

class PadSectionReader {
public:
    explicit PadSectionReader(plotout::FieldReader& fields) : fields_(fields) {}

    PadSection read() && {
        while (!end_)
            read_record();
        section_.end = *end_;
        return std::move(section_);
    }

private:
    void read_record() {
        // Taken before the letter is read, so that an N or R can be given back and the caller
        // finds the next header whole.
        const std::int64_t start = fields_.file().scan_tell();
        const std::optional<char> letter = fields_.ipf_record_letter();
        if (!letter) {
            end_ = PadSectionEnd::end_of_file;
            return;
        }
        switch (const char upper = to_upper(*letter)) {
        case 'S':
            // Pads and vias keep separate numbers: S holds for F, Y and Z, and E for O, so an S
            // among vias does not change them.
            pad_number_ = read_pad_number();
            break;
        case 'E':
            via_pad_number_ = read_pad_number();
            break;
        case 'V':
            read_via_type();
            break;
        case 'P':
            next_.layers = fields_.ipf_hex().value;
            break;
        case 'I':
            next_.connections = fields_.ipf_hex().value;
            break;
        case 'H':
            next_.angle = Angle{fields_.ipf_short().value};
            break;
        case 'X':
            next_.position.x = fields_.ipf_ushort().value;
            break;
        case 'F':
        case 'Y':
        case 'Z':
            add_pad(upper, pad_number_);
            break;
        case 'O':
            add_pad(upper, via_pad_number_);
            break;
        case 'B':
            add_reference_point();
            break;
        case 'N':
        case 'R':
            fields_.file().scan_seek(start);
            end_ = PadSectionEnd::complete;
            break;
        default:
            section_.records.push_back({.kind = PadKind::unknown, .letter = *letter});
        }
    }

    /// Ends the section at an index outside its table.
    int read_index(int table_size, PadSectionEnd fault) {
        const int index = fields_.ipf_short().value;
        if (index >= 0 && index < table_size)
            return index;
        // The 0 returned after a fault keeps the callers within their tables, since
        // std::bitset::set throws for a number beyond its size. The loop in read() then stops.
        section_.bad_value = index;
        end_ = fault;
        return 0;
    }

    int read_pad_number() {
        const int number = read_index(pad_number_count, PadSectionEnd::bad_pad_number);
        section_.named_pads.set(number);
        return number;
    }

    void read_via_type() {
        next_.via_type = static_cast<std::int8_t>(read_index(via_type_count, PadSectionEnd::bad_via_type));
    }

    void add_pad(char letter, int number) {
        // The y value closes the record; x came with an earlier X and stays for later pads.
        // Without a y the pad is dropped, though next_ keeps what was set here.
        const plotout::Field<int> y = fields_.ipf_ushort();
        next_.position.y = y.value;
        next_.number = static_cast<std::int16_t>(number);
        next_.kind = static_cast<PadKind>(letter);
        next_.letter = letter;
        if (y.was_read())
            section_.records.push_back(next_);
    }

    void add_reference_point() {
        // Braces evaluate from left to right, so x is read before y. next_ is left alone, so a
        // reference point between two pads does not disturb the values that carry over.
        const Point position{fields_.ipf_long().value, fields_.ipf_long().value};
        section_.records.push_back({.position = position, .kind = PadKind::reference_point, .letter = 'B'});
    }

    plotout::FieldReader& fields_;
    PadSection section_;
    std::optional<PadSectionEnd> end_;
    PadRecord next_;
    int pad_number_ = 0;
    int via_pad_number_ = 0;
};

} // namespace

PadSection read_pad_section(plotout::FieldReader& fields) {
    return PadSectionReader(fields).read();
}

void report_bad_value(const PadSection& section, Dialogs& dialogs) {
    constexpr std::string_view format = "\r\n%s [0..%d]: %d\r\n";
    if (section.end == PadSectionEnd::bad_via_type)
        VDSPSTR(format, dialogs.msg_get(msg::bad_via_type), via_type_count, section.bad_value);
    else if (section.end == PadSectionEnd::bad_pad_number)
        VDSPSTR(format, dialogs.msg_get(msg::bad_pad_number), pad_number_count - 1, section.bad_value);
}

} // namespace quastell::nemet
