/*
 * Answers the plot library's questions about pens from the trace widths of the session's current
 * design, where a pen number is an index into that table.
 */
#include "postproc/draw/board_hooks.h"

#include "postproc/session.h"

#include <algorithm>
#include <span>

namespace quastell::nemet {
namespace {

/// The last trace width has no pen.
std::span<const int> pen_widths(const ipf_tech& tech) {
    return std::span(tech.trace_widths).first(trace_width_count - 1);
}

} // namespace

int BoardHooks::pen_for_width(int width) {
    int pen = 0;
    int widest = -1;
    for (int index = 0; const int candidate : pen_widths(session_.design.tech())) {
        // The strict comparison gives equal widths the lowest index. If no width fits, pen 0
        // remains.
        if (candidate <= width && candidate > widest) {
            widest = candidate;
            pen = index;
        }
        ++index;
    }
    return pen;
}

int BoardHooks::max_pen_width() {
    const std::span<const int> widths = pen_widths(session_.design.tech());
    // The scale is a percentage and the division truncates: 25 at 150 gives 37.
    return *std::max_element(widths.begin(), widths.end()) * session_.bench.plot.device.scale / 100;
}

void BoardHooks::fatal_error(int code, std::string_view text) {
    plotout::Workbench::program_error(code, text);
}

} // namespace quastell::nemet
