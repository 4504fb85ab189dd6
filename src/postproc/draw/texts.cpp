#include "postproc/draw/texts.h"

#include "foundation/support/text/format.h"

#include <cstdlib>
#include <optional>

namespace quastell::nemet {
namespace {

bool is_copper(int section_number) {
    return section_number <= most_layers;
}

/// The even layers face downwards, like the bottom silkscreen.
bool is_read_from_below(int section_number) {
    return is_copper(section_number) ? section_number % 2 == 0 : section_number == section::silkscreen_c;
}

bool is_wanted(const plot_job& job, TextKind kind) {
    return (kind == TextKind::general && job.has(JobOption::general_texts)) ||
           (kind == TextKind::alias && job.has(JobOption::aliases)) ||
           (kind == TextKind::component_name && job.has(JobOption::component_names));
}

/// Names and aliases of a silkscreen have plot layers of their own, so that a CAD program can hide them.
std::optional<std::string> own_layer(TextKind kind, int section_number) {
    if (kind == TextKind::general || is_copper(section_number) || section_number == section::outline)
        return std::nullopt;
    const char silkscreen = char_of('A' + (section_number - section::silkscreen_a));
    return STRFMT("%s_%c", kind == TextKind::alias ? "ALIAS" : "COMP", silkscreen);
}

plotout::TextFormat format_of(const Run& run, const BoardText& text, int section_number) {
    const auto scaled = [&](int size) { return (size * run.device.scale + 50) / 100; };
    return {.advance = scaled(run.text_size.pitch),
            .height = scaled(run.text_size.height),
            .stroke = scaled(run.text_size.stroke),
            .angle = run.turns_points() ? (text.angle + quarter_turn) % full_turn : text.angle,
            .oversize = is_copper(section_number) && run.job.has(JobOption::oversize)};
}

/// How far mirror writing starts from where plain writing would, so that it takes the same room.
int text_shift(const plotout::plot_device& device, const plotout::TextFormat& format, int length) {
    const Point diagonal{device.dev_len_x(length * std::abs(format.advance)), device.dev_len_x(format.height)};
    return rotate_point(diagonal, format.angle).x;
}

} // namespace

void plot_board_text(Run& run, const BoardText& text, int section_number, int colour) {
    if (text.text.empty() || (!is_copper(section_number) && !is_wanted(run.job, text.kind)))
        return;
    plotout::TextFormat format = format_of(run, text, section_number);
    Point position = run.place(text.position);
    if (is_read_from_below(section_number)) {
        position.x += text_shift(run.device, format, text_length(text.text));
        format.advance = -format.advance;
    }
    // The label routine mirrors the angle too, and the mirror writing itself does so once more.
    if (run.device.mirror && format.angle != no_turn)
        format.angle = full_turn - format.angle;

    std::optional<ScopedLayer> layer;
    if (const std::optional<std::string> name = own_layer(text.kind, section_number))
        layer.emplace(run.plot, *name);
    run.plot.plot_pen(colour, run.device.dev_len_x(format.stroke));
    run.plot.plot_label(position, format, text.text);
}

} // namespace quastell::nemet
