/*
 * Gives the session its defaults, lets the setup file replace them, and opens the design that
 * later actions work on. The design name travels through bench: open_design and show_design_line
 * both read it there, while require_design only asks whether a design is open.
 */
#include "postproc/session.h"

#include "foundation/app/file_names.h"
#include "messages/nemet.h"
#include "plotout/console/run_steps.h"

namespace quastell::nemet {
namespace {

constexpr int metric_units = 2;
constexpr std::size_t title_text_length = 69;

} // namespace

// hooks_ is declared ahead of bench, so it already exists when bench receives it; swapping the two
// declarations would break this.
Session::Session() : bench(plotout::pcb_units_per_inch, FontRules::pcb, hooks_) {
    bench.setup.design_directory = "pcbs\\";
    bench.setup.font_file = "ibm.fnt";
    bench.plot.device.compress_on = true;
}

void Session::read_setup() {
    int units = 0;
    bench.read_setup("PELOR.SET", {
                                      setup_path("DDFPA", bench.setup.design_directory),
                                      setup_int("UNITS", units),
                                      setup_text("TEXTA", title_texts[0], title_text_length),
                                      setup_text("TEXTB", title_texts[1], title_text_length),
                                      setup_flag("INSUL", insulation_rings),
                                      setup_flag("COMPR", bench.plot.device.compress_on),
                                  });
    // Only the value 2 selects metric; the starting 0 does not.
    metric_coordinates = units == metric_units;
    drill_settings.metric = metric_coordinates;
    // The defaults come as a pair: a single text from the setup leaves the other one empty.
    if (title_texts[0].empty() && title_texts[1].empty())
        title_texts = {"Pelorin", "PCB Design"};
}

bool Session::open_design() {
    // Cleared before opening, so a point from the previous design is gone even if this one fails
    // to open.
    reference_point = {};
    return design.open_ipf(bench.design_name);
}

bool Session::require_design() {
    if (!design.is_open())
        bench.dialogs.error_box(msg::no_design_open);
    return design.is_open();
}

void Session::show_design_line() {
    plotout::show_run_heading(bench, set_extension(bench.design_name, plot_file_extension), msg::design_title,
                              design.header().title);
}

} // namespace quastell::nemet
