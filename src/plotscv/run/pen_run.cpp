#include "plotscv/run/pen_run.h"

#include "foundation/support/text/format.h"
#include "plotout/console/run_steps.h"

namespace quastell::plotscv {
namespace {

bool plot_ipf_layer(Run& run, int layer, int colour) {
    run.plot.plot_layer(STRFMT("LAYER%d", layer));
    for (const Figure& figure : run.drawing[layer]) {
        run.painter.draw(figure, colour);
        if (!run.may_go_on())
            return false;
    }
    return true;
}

/// Colour by colour, so that the pens change as seldom as they can.
bool plot_all_layers(Run& run) {
    for (int colour = first_colour; colour <= highest_colour; ++colour)
        for (int layer = 0; layer < layer_count; ++layer)
            if (run.session.definition.layer_colour(layer) == colour && !plot_ipf_layer(run, layer, colour))
                return false;
    return true;
}

RunResult run_layers(Run& run) {
    run.plot.plot_reset();
    const bool complete =
        run.read_drawing() && run.open_plot_output() && plotout::start_device(run.bench) && plot_all_layers(run);
    run.plot.plot_reset();
    if (complete)
        run.plot.driver.drv_stop();
    return run.close_plot_output(complete);
}

/// Pens and apertures are given in mils, and only now is it known how many dots that is.
void measure_tools(Run& run) {
    plotout::plot_device& device = run.plot.device;
    device.set_arc_chord();
    run.plot.tools.pens = run.session.definition.pens(device);
    run.plot.tools.apertures.aper_scale(device);
}

} // namespace

RunResult pen_photo_run(Run& run, const ListedDriver& driver) {
    plotout::show_device_lines(run.bench, driver);
    measure_tools(run);
    RunResult result = run.ipf_check_size() ? run_layers(run) : RunResult::failed;
    if (result == RunResult::plotted && !plotout::report_tools_and_points(run.bench, "\n\n\r"))
        result = RunResult::failed;
    plotout::sound_attention();
    return result;
}

} // namespace quastell::plotscv
