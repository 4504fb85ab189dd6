// The plotter's round pads: flashed, painted in rings, outlined or printed.
#include "plotout/plotter.h"

#include <algorithm>

namespace quastell::plotout {

void Plotter::plot_pad(int diameter, Point centre, int colour) {
    constexpr int pads_per_count = 71;
    if ((device.has_dxf || device.printer_mode || device.photoplot) && ++device.point_count % pads_per_count == 0)
        show_point_count();

    const int excess = device.tool_excess();
    if (device.printer_mode) {
        if (page.disc_visible(centre, diameter / 2 + excess))
            page.prt_disc(diameter, centre);
    } else if (device.photoplot) {
        photo_round_pad(diameter, centre, excess);
    } else {
        pen_round_pad(diameter, centre, colour, excess);
    }
}

void Plotter::flash_pad(int d_code, Point centre) {
    move_for_flash(centre);
    tools.select_d_code(d_code);
    driver.drv_flash(d_code, no_turn);
}

void Plotter::photo_round_pad(int diameter, Point centre, int excess) {
    const ApertureChoice aperture = tools.find_aperture(diameter, ApertureUse::flash, excess);
    if (aperture.exact) {
        plot_move(centre);
        driver.drv_flash(1, no_turn);
        device.pen_down = true;
        return;
    }
    const int radius = std::max(diameter - aperture.size + 1, 0) / 2;
    const auto shared = static_cast<int>((std::int64_t{aperture.size} * device.overlap + 50) / 100);
    plot_move(centre + Point{0, radius});
    if (radius == 0)
        plot_draw(centre);
    paint_rings(centre, radius, std::max(aperture.size - shared, 1));
}

void Plotter::pen_round_pad(int diameter, Point centre, int colour, int excess) {
    if (device.has_dxf) {
        move_for_flash(centre);
        driver.drv_dot(diameter);
        return;
    }
    constexpr int outline_width = 5;
    const int pen = tools.choose_pen(colour, device.artwork ? diameter : outline_width, excess);
    const int radius = std::max(diameter - pen, 0) / 2;
    if (device.artwork) {
        // The pen comes down inside the pad, where its first blot does no harm.
        plot_move(centre + Point{0, radius / 2});
        plot_draw(centre + Point{0, radius});
        paint_rings(centre, radius, device.fill_step(pen));
    } else {
        plot_move(centre + Point{0, std::max(radius, 1)});
        plot_circle(centre, std::max(radius, 1));
    }
}

/// Circles from the top of the outermost one, where the pen stands, in to the centre.
void Plotter::paint_rings(Point centre, int radius, int step) {
    while (radius > 0 && !console.check_abort()) {
        plot_circle(centre, radius);
        radius = std::max(radius - step, 0);
        plot_draw(centre + Point{0, radius});
    }
}

/// With the pen counted as down, both the pen up and the move go out, whatever came before.
void Plotter::move_for_flash(Point centre) {
    device.pen_down = true;
    plot_move(centre);
}

} // namespace quastell::plotout
