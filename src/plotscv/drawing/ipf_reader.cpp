/*
 * Turns the records of a plot file into the sixteen layers of a Drawing. IpfReader opens the file,
 * checks its header and remembers where the data start; each read_drawing goes back there and
 * works with a fresh RecordReader, so nothing carries over from one run to the next. A record is a
 * letter with its fields: N chooses the layer, C, L, S and G set values that later figures take
 * up, and the others add figures or lengthen the last path. Trouble deep inside is thrown as
 * Damage and caught in read, which reports it and gives up the drawing.
 */
#include "plotscv/drawing/ipf_reader.h"

#include "foundation/support/text/convert.h"
#include "foundation/support/video/display.h"
#include "messages/plotscv.h"
#include "plotout/device/plot_device.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace quastell::plotscv {
namespace {

using plotout::Field;

constexpr plotout::PlotFileKind sheet_file{
    .magic = "SCAVO", .wrong_magic = msg::not_a_sheet, .first_version = 1, .last_version = 1};

// The section number that ends the data. Reaching the end of the file without it counts as damage,
// except in a blank sheet.
constexpr int last_section = -1;
constexpr int end_of_text = 0x1A;
constexpr int text_size = 80;

/// Ends the reading with a message.
struct Damage {
    int message;
};

class RecordReader {
public:
    RecordReader(scanner& file, Dialogs& dialogs) : file_(file), fields_(file, dialogs), dialogs_(dialogs) {}

    std::optional<Drawing> read() {
        try {
            if (!is_blank_sheet())
                while (ipf_do_record()) {
                }
            // The drawing is moved out, so a reader serves for one reading only.
            return std::move(drawing_);
        } catch (const Damage& damage) {
            fields_.report(damage.message);
            return std::nullopt;
        }
    }

private:
    /// A file without sections has no last section either.
    bool is_blank_sheet() {
        file_.scan_skip_white();
        const std::int64_t start = file_.scan_tell();
        const bool blank = file_.scan_getc() == end_of_text;
        // The look ahead is undone, so the first record is read from its beginning.
        file_.scan_seek(start);
        return blank;
    }

    /// False behind the last one.
    bool ipf_do_record() {
        const char letter = next_record_letter();
        // Tested before the layer is, because N is the way out of a section whose layer is not
        // drawn. With N 20, for instance, the records are passed over until the next N.
        if (letter == 'N')
            return begin_section();
        if (cur_layer_ < 0 || cur_layer_ >= layer_count)
            pass_over(letter);
        else
            take_record(letter);
        return true;
    }

    char next_record_letter() {
        const std::optional<char> letter = fields_.ipf_record_letter();
        if (!letter)
            throw Damage{msg::plot_file_ends_early};
        return to_upper(*letter);
    }

    bool begin_section() {
        constexpr Separators ends = " ,;\n";
        file_.scan_skip_white();
        const std::optional<std::string_view> number = file_.scan_token_or_rest(ends);
        if (!number)
            throw Damage{msg::plot_file_ends_early};
        cur_layer_ = CVTATOI(*number).value;
        // A path of the section before must not go on in this layer, whose last figure may be of
        // another kind or not exist. Widths, style and sizes do stay in force across sections.
        has_path_ = false;
        return cur_layer_ != last_section;
    }

    /// Only a text could be taken for further records.
    void pass_over(char letter) {
        // The fields of other records are left unread, for the search for the next letter to pass.
        if (letter == 'M')
            rest_of_line();
    }

    void take_record(char letter) {
        switch (letter) {
        case 'C':
            // A new width or style takes effect with the next figure or step. U takes both into
            // its path; a D or A in the middle of a path carries them as new_kind.
            rec_width_ = value_of(fields_.ipf_ushort());
            style_changed_ = true;
            break;
        case 'L':
            rec_style_ = LineStyle{number()};
            style_changed_ = true;
            break;
        case 'S':
            dot_size_ = std::max(number(), 0);
            break;
        case 'G':
            text_w_ = number();
            text_h_ = number();
            number(); // All texts are drawn with the same fine stroke, whatever this asks for.
            break;
        case 'U':
            add(Path{.start = point(), .kind = line_kind()});
            // The path has just taken the current width and style, so its first step need not
            // repeat them.
            style_changed_ = false;
            break;
        case 'D':
            add_step({.point = point()});
            break;
        case 'A':
            // Members in braces are evaluated from left to right, so the centre is read before the
            // sweep, as they stand in the file.
            add_step({.point = point(), .sweep = Angle{number()}});
            break;
        case 'M':
            read_label();
            break;
        case 'F':
            add(Junction{point(), dot_size_});
            break;
        default:
            VDSPSSTD("\n%s %d : %c ", dialogs_.msg_get(msg::unknown_record), cur_layer_, letter);
        }
    }

    template <class Shape>
    void add(Shape shape) {
        // A label or junction ends the path before it, and a D or A that follows is then damage.
        // The layer is known to be in range here, because ipf_do_record sends no other to
        // take_record.
        has_path_ = std::is_same_v<Shape, Path>;
        drawing_[cur_layer_].emplace_back(std::move(shape));
    }

    void add_step(Step step) {
        if (!has_path_)
            throw Damage{msg::line_without_start};
        // Only the first step after a change carries it. In U, D, C, D, D it is the second D that
        // gets a new_kind, and the third goes on with the same width.
        if (std::exchange(style_changed_, false))
            step.new_kind = line_kind();
        // has_path_ vouches that the layer is not empty and that its last figure is a Path.
        std::get<Path>(drawing_[cur_layer_].back()).steps.push_back(step);
    }

    void read_label() {
        Label label{.start = point(), .advance = text_w_, .height = text_h_, .angle = Angle{number()}};
        // A blank behind the angle means that a text follows on the line. Without one the label is
        // still added, with an empty text.
        if (file_.scan_separator() == ' ')
            label.text = rest_of_line();
        else
            fields_.ipf_sep(plotout::After::blank);
        add(std::move(label));
    }

    /// May be empty: the next line is no part of it.
    std::string_view rest_of_line() {
        constexpr Separators line_end = "\n";
        const std::optional<std::string_view> text = file_.scan_token(line_end, text_size);
        if (!text)
            throw Damage{msg::plot_file_ends_early};
        return *text;
    }

    LineKind line_kind() const { return {rec_width_, rec_style_}; }

    // The braces fix the order of the two reads, x first. As arguments in parentheses they could
    // be evaluated in either order.
    Point point() { return {coordinate(), coordinate()}; }

    /// The centre of an arc may lie to the left of the drawing or below it.
    int coordinate() {
        const int value = value_of(fields_.ipf_long());
        if (value < -plotout::longest_design_length || value > plotout::longest_design_length)
            throw Damage{msg::point_out_of_range};
        return value;
    }

    int number() { return value_of(fields_.ipf_short()); }

    static int value_of(const Field<int>& field) {
        if (!field.was_read())
            throw Damage{msg::plot_file_ends_early};
        return field.value;
    }

    scanner& file_;
    // Works on the same scanner as file_, so reads through either of them move one common
    // position.
    plotout::FieldReader fields_;
    Dialogs& dialogs_;
    Drawing drawing_;

    int cur_layer_ = -1;
    bool has_path_ = false; ///< the layer's last figure is a path that may go on
    int rec_width_ = 0;
    LineStyle rec_style_ = LineStyle::solid;
    bool style_changed_ = false;
    int text_w_ = 0;
    int text_h_ = 0;
    int dot_size_ = 0;
};

} // namespace

bool IpfReader::ipf_open_read(std::string_view file_name) {
    ipf_scanner_ = plotout::open_plot_file(dialogs_, file_name);
    // A file with a bad header is closed again, so is_open() alone tells whether there is
    // something to read.
    if (is_open() && !ipf_read_header())
        ipf_close_read();
    return is_open();
}

bool IpfReader::ipf_read_header() {
    const auto header = plotout::read_plot_file_header(*ipf_scanner_, dialogs_, sheet_file);
    // A bad header leaves an empty one here, not that of the file before.
    header_ = header.value_or(plotout::PlotFileHeader{});
    ipf_data_start_ = ipf_scanner_->scan_tell();
    return header.has_value();
}

std::optional<Drawing> IpfReader::read_drawing() {
    // Needs an open file, as the scanner is used without a test.
    return ipf_rewind() ? RecordReader(*ipf_scanner_, dialogs_).read() : std::nullopt;
}

} // namespace quastell::plotscv
