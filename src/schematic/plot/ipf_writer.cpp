/*
 * Writes plot records as short text tokens, which `ipf_token` packs into lines, and leaves out
 * settings that the reader already has. `told_` holds these settings and the pen position. A new
 * colour clears it, so the drawing operations settle the colour first and look at `told_`
 * afterwards. `ipf_open` has to come before any drawing, because it sets the origin that `in_file`
 * subtracts, and `ipf_close` comes last.
 */
#include "schematic/plot/ipf_writer.h"

#include "foundation/app/file_helpers.h"

#include <utility>

namespace quastell::schematic {
namespace {

constexpr int format_version = 1;
constexpr std::size_t longest_line = 70;

/// The file counts in 1/1000 inch, the model in 1/500.
constexpr int ipf_number(int length) {
    return 2 * length;
}

/// Tells whether the value is news.
template <class Value>
bool remember(std::optional<Value>& told, const Value& value) {
    // An empty optional differs from any value, so the first value after a colour change is
    // written.
    return std::exchange(told, value) != value;
}

} // namespace

template <class... Arguments>
void IpfWriter::ipf_token(Break line_break, std::string_view format, const Arguments&... arguments) {
    token_.clear();
    append_data(token_, format, arguments...);
    const bool break_before = line_break == Break::before || line_break == Break::around;
    // With 60 characters on the line, a token of 10 still fits, while one of 11 moves to the next
    // line. An empty line is not ended again, so a break before a token makes no blank line.
    if (line_length_ > 0 && (break_before || line_length_ + token_.size() > longest_line))
        end_line();
    file_.write(token_);
    line_length_ += token_.size();
    if (line_break == Break::after || line_break == Break::around || line_length_ > longest_line)
        end_line();
}

bool IpfWriter::ipf_open(std::string_view tag, const Box& extents) {
    origin_ = extents.min;
    ipf_token(Break::around, "= Scavo");
    ipf_token(Break::around, "%d", format_version);
    // An empty tag still takes up a line, so the extents stay on the fourth.
    ipf_token(Break::around, "%s", tag);
    ipf_token(Break::around, "%d %d", ipf_number(extents.width()), ipf_number(extents.height()));
    return sound();
}

bool IpfWriter::ipf_close() {
    ipf_pen(no_pen);
    file_.put(end_of_text_mark);
    return file_.flush() && sound();
}

bool IpfWriter::ipf_put_line(Point from, Point to, const Pen& pen) {
    // This goes first, since a change of colour forgets the pen position that the next checks use.
    ipf_line_style(pen);
    // With the pen at (10, 10), a line from (50, 10) to (11, 10) is drawn backwards, with a single
    // D to (50, 10).
    if (pen_is_at(to))
        std::swap(from, to);
    if (!pen_is_at(from))
        put_point('U', from);
    put_point('D', to);
    told_.pen_position = to;
    return sound();
}

bool IpfWriter::ipf_arc(const garc& arc, const Pen& pen) {
    ipf_line_style(pen);
    auto [from, to] = garc_ends(arc);
    Angle sweep = arc.sweep();
    if (pen_is_at(to)) {
        std::swap(from, to);
        // From its other end the same arc is swept the opposite way.
        sweep = -sweep;
    }
    if (!pen_is_at(from))
        put_point('U', from);
    const Point centre = in_file(arc.centre());
    ipf_token(Break::none, "A %d %d %d ", centre.x, centre.y, sweep.units);
    told_.pen_position = to;
    return sound();
}

bool IpfWriter::ipf_rect(const Box& box, const Pen& pen) {
    const Point lower_right{box.max.x, box.min.y};
    const Point upper_left{box.min.x, box.max.y};
    return ipf_put_line(box.min, lower_right, pen) && ipf_put_line(lower_right, box.max, pen) &&
           ipf_put_line(box.max, upper_left, pen) && ipf_put_line(upper_left, box.min, pen);
}

bool IpfWriter::ipf_dot(Point centre, int diameter, int colour) {
    ipf_pen(colour);
    ipf_dot_size(diameter);
    put_point('F', centre);
    // The pen position counts as unknown after a dot, so the next line or arc starts with a U.
    told_.pen_position.reset();
    return sound();
}

bool IpfWriter::ipf_text(std::string_view text, Point position, const Lettering& lettering, int colour) {
    ipf_pen(colour);
    ipf_text_style({.advance = lettering.advance, .height = lettering.height, .thickness = lettering.height / 10});
    const Point start = in_file(font_.text_justify(position, lettering, text_length(text)));
    // The text runs to the end of the line, so the next token must not follow it there.
    ipf_token(Break::after, "M %d %d %d %s", start.x, start.y, lettering.angle.units, text);
    told_.pen_position.reset();
    return sound();
}

void IpfWriter::ipf_pen(int colour) {
    if (std::exchange(colour_, colour) == colour)
        return;
    ipf_token(Break::before, "N %d ", colour);
    told_ = {};
}

void IpfWriter::ipf_line_style(const Pen& pen) {
    ipf_pen(pen.colour);
    if (pen.style && remember(told_.style, *pen.style))
        ipf_token(Break::none, "L %d ", static_cast<int>(*pen.style));
    if (pen.width && remember(told_.width, *pen.width))
        ipf_token(Break::none, "C %d ", ipf_number(*pen.width));
}

void IpfWriter::ipf_text_style(const TextStyle& style) {
    if (remember(told_.text_style, style))
        ipf_token(Break::none, "G %d %d %d ", ipf_number(style.advance), ipf_number(style.height),
                  ipf_number(style.thickness));
}

void IpfWriter::ipf_dot_size(int diameter) {
    if (remember(told_.dot_size, diameter))
        ipf_token(Break::none, "S %d ", ipf_number(diameter));
}

bool IpfWriter::pen_is_at(Point p) const {
    return told_.pen_position && pen_joins(*told_.pen_position, p);
}

void IpfWriter::put_point(char letter, Point p) {
    const Point place = in_file(p);
    ipf_token(Break::none, "%c %d %d ", letter, place.x, place.y);
}

// With the origin at (-50, 100), the point (0, 100) becomes (100, 0). Points inside the extents
// given to `ipf_open` come out without a minus sign.
Point IpfWriter::in_file(Point p) const {
    return {ipf_number(p.x - origin_.x), ipf_number(p.y - origin_.y)};
}

void IpfWriter::end_line() {
    file_.put('\n');
    line_length_ = 0;
}

bool IpfWriter::sound() const {
    return !file_.failed() && !disk_full(file_.path());
}

} // namespace quastell::schematic
