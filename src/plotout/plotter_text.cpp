// The plotter's texts: written by the driver if it can, else drawn with the stroke font as chains.
#include "plotout/plotter.h"

#include <cstdlib>
#include <utility>

namespace quastell::plotout {
namespace {

/// Switches the mirror off while it lives, for figures whose points are mirrored already.
class Unmirrored {
public:
    explicit Unmirrored(plot_device& device) : device_(device), mirror_(std::exchange(device.mirror, false)) {}
    Unmirrored(const Unmirrored&) = delete;
    Unmirrored& operator=(const Unmirrored&) = delete;
    ~Unmirrored() { device_.mirror = mirror_; }

private:
    plot_device& device_;
    bool mirror_;
};

/// What the job's oversize adds to the width of a stroke, on both sides together, in design units at the plot's scale.
int stroke_growth(const plot_device& device) {
    return static_cast<int>((std::int64_t{device.job_oversize} * device.units_per_inch / 10 * device.scale + 2500) /
                            5000);
}

/// The font mirrors by the sign of the angle.
Lettering stroke_lettering(const plot_device& device, const TextFormat& format) {
    const Angle mirrored = format.angle == no_turn ? -full_turn : -format.angle;
    return {.advance = device.dev_len_x(std::abs(format.advance)),
            .height = device.dev_len_x(format.height),
            .angle = format.advance < 0 ? mirrored : format.angle};
}

/// Of two marks in a row the second stays, so that a text can hold a caret.
std::string without_marks(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == overline_mark && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

} // namespace

void Plotter::plot_text(Point position, const TextFormat& format, std::string_view text) {
    if (text.empty())
        return;
    const int growth = format.oversize ? stroke_growth(device) : 0;
    TextFormat grown = format;
    grown.stroke += growth;
    grown.height += device.dev_len_x(growth);
    if (device.has_text && !device.printer_mode)
        write_driver_text(position, grown, text);
    else
        write_stroke_text(position, grown, text, device.dev_len_x(growth));
}

void Plotter::plot_label(Point position, TextFormat format, std::string_view text) {
    if (device.mirror) {
        format.advance = -format.advance;
        if (format.angle != no_turn)
            format.angle = full_turn - format.angle;
    }
    plot_text(device.mirrored(position), format, text);
}

Box Plotter::stroke_text_box(Point position, const TextFormat& format, std::string_view text) const {
    return font_.text_bounds(text, position, stroke_lettering(device, format), device.dev_len_x(format.stroke));
}

void Plotter::chain_segment(Point from, Point to, int width, int colour) {
    if (chain_end_ != from || !chain.has_chain()) {
        {
            const Unmirrored unmirrored(device);
            put_chain();
        }
        chain.start_chain({width, plot_pen(colour, width), track_margin(width)}, from);
    }
    chain.extend_chain(to);
    chain_end_ = to;
}

void Plotter::write_driver_text(Point position, const TextFormat& format, std::string_view text) {
    const Lettering lettering = stroke_lettering(device, format);
    const int advance = format.advance < 0 ? -lettering.advance : lettering.advance;
    const int pen = plot_pen(last_colour, format.stroke);
    move_raw(position);
    driver.drv_text(without_marks(text), advance, lettering.height, format.angle);
    device.rests_at_last_draw = false;
    if (text.find(overline_mark) != std::string_view::npos)
        draw_strokes(pen, [&](StrokeCallback stroke) { font_.stroke_overlines(text, position, lettering, stroke); });
}

void Plotter::write_stroke_text(Point position, const TextFormat& format, std::string_view text, int extra_height) {
    Lettering lettering = stroke_lettering(device, format);
    lettering.height += extra_height;
    draw_strokes(device.dev_len_x(format.stroke),
                 [&](StrokeCallback stroke) { font_.stroke_text(text, position, lettering, stroke); });
}

/// Makes chains of the strokes that the source gives, and puts them all out.
void Plotter::draw_strokes(int text_pen_width, FunctionRef<void(StrokeCallback)> source) {
    put_chain();
    const Unmirrored unmirrored(device);
    chain_end_.reset();
    constexpr int text_colour = last_colour;
    std::optional<Point> pen;
    const auto text_stroke = [&](Point to, Stroke stroke) {
        if (stroke == Stroke::draw)
            chain_segment(pen.value_or(to), to, text_pen_width, text_colour);
        pen = to;
    };
    source(text_stroke);
    put_chain();
    chain_end_.reset();
}

} // namespace quastell::plotout
