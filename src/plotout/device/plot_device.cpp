#include "plotout/device/plot_device.h"

#include "foundation/support/core/integers.h"

namespace quastell::plotout {

int plot_device::mils_to_units(int mils) const {
    constexpr int mils_per_inch = 1000;
    return clamp32(rounded_div(std::int64_t{mils} * units_per_inch, mils_per_inch));
}

void plot_device::set_arc_chord() {
    // With this constant a chord strays from its arc by about one design unit.
    constexpr int chord_rule_length = 157;
    arc_chord_k = 1000 * dev_len_x(chord_rule_length);
}

int plot_device::tool_excess() const {
    return oversize_on ? scale_len_x(2 * mils_to_units(job_pen_excess)) : 0;
}

int plot_device::fill_step(int pen_width) const {
    const std::int64_t step = pen_width - std::int64_t{pen_width} * overlap / 100;
    return static_cast<int>(std::clamp<std::int64_t>(step, 1, coordinate_limit));
}

} // namespace quastell::plotout
