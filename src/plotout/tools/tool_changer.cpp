#include "plotout/tools/tool_changer.h"

#include <algorithm>
#include <span>

namespace quastell::plotout {
namespace {

/// Whether a tool of width `candidate` suits the wanted width better than one of width `best`: the narrowest that is
/// wide enough, and failing that the widest.
bool suits_better(int candidate, int best, int wanted) {
    return best < wanted ? candidate > best : candidate >= wanted && candidate < best;
}

/// Among the eligible tools that are at most `excess` too wide, the one that suits best; the first of equals.
template <class Tool, class Eligible>
Tool* closest(std::span<Tool> tools, int Tool::* width, int wanted, int excess, Eligible eligible) {
    Tool* best = nullptr;
    for (Tool& tool : tools)
        if (eligible(tool) && tool.*width <= wanted + excess &&
            (!best || suits_better(tool.*width, best->*width, wanted)))
            best = &tool;
    return best;
}

/// What to draw a line with: the closest tool, and when all are too wide, the thinnest.
template <class Tool, class Eligible>
Tool* closest_or_thinnest(std::span<Tool> tools, int Tool::* width, int wanted, int excess, Eligible eligible) {
    Tool* const best = closest(tools, width, wanted, excess, eligible);
    return best ? best : closest(tools, width, 0, coordinate_limit, eligible);
}

/// A flash may fall a tenth short of its pad.
bool covers_pad(const aperture& flash, int size) {
    return flash.size >= size - size / 10;
}

} // namespace

ApertureChoice ToolChanger::find_aperture(int size, ApertureUse use, int excess) {
    if (device_.tool_count == 0) {
        driver_.drv_tool(size, size);
        return {.size = size, .exact = true};
    }
    if (!last_request_ || last_request_->size != size || last_request_->use != use)
        last_request_ = {size, use, match_aperture(size, use, excess)};
    return last_request_->choice;
}

void ToolChanger::select_d_code(int d_code) {
    if (d_code == current_d_code_)
        return;
    driver_.drv_tool(d_code, 0);
    device_.cur_pen_width = 0;
    aper_reset();
    // The report must not tell the board house that this aperture can be left out.
    if (const std::size_t row = apertures.aper_find_row(d_code); row < apertures.entries().size()) {
        aperture& flashed = apertures.entries()[row];
        flashed.largest_use = std::max(flashed.largest_use, flashed.size);
    }
}

void ToolChanger::aper_reset() {
    last_request_.reset();
    current_d_code_ = 0;
}

int ToolChanger::choose_pen(int colour, int width, int excess) {
    if (colour != last_colour)
        last_pen_colour_ = colour;
    if (device_.tool_count == 0) {
        driver_.drv_tool(hooks_.pen_for_width(width), width);
        return width;
    }
    const auto mounted =
        std::span<Pen>(pens).first(std::min(static_cast<std::size_t>(device_.tool_count), pens.size()));
    const Pen* pen = closest_or_thinnest(mounted, &Pen::width, width, excess,
                                         [this](const Pen& candidate) { return candidate.colour == last_pen_colour_; });
    if (!pen) {
        console_.report_no_pen(last_pen_colour_);
        device_.device_error = true;
        pen = &pens.front();
    }
    driver_.drv_tool(static_cast<int>(pen - pens.data()) + 1, pen->width);
    return pen->width;
}

ApertureChoice ToolChanger::match_aperture(int size, ApertureUse use, int excess) {
    const std::span<aperture> wheel = apertures.entries();
    aperture* const flash = use != ApertureUse::flash
                                ? nullptr
                                : closest(wheel, &aperture::size, size, excess, [](auto& a) { return a.flashes(); });
    if (flash && covers_pad(*flash, size))
        return {.size = select(*flash, size), .exact = true};
    if (aperture* draw = closest_or_thinnest(wheel, &aperture::size, size, excess, [](auto& a) { return a.draws(); }))
        return {.size = select(*draw, size)};

    console_.report_no_aperture(static_cast<char>(use), size);
    device_.device_error = true;
    return {.size = flash ? select(*flash, size) : size};
}

/// Notes what the aperture stands for, puts it in place and gives its size.
int ToolChanger::select(aperture& chosen, int size) {
    chosen.largest_use = std::max({chosen.largest_use, size, chosen.size});
    if (chosen.d_code != current_d_code_) {
        driver_.drv_pen_up(true);
        current_d_code_ = chosen.d_code;
        driver_.drv_tool(chosen.d_code, chosen.size);
    }
    return chosen.size;
}

} // namespace quastell::plotout
