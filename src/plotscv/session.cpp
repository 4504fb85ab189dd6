/*
 * Sets up what the whole program shares: defaults, setup file, font, screen and the name of the
 * design. The constructor gives the defaults, read_setup may replace some of them, and load_font
 * follows. Whenever a design is opened, its name passes through name_design, which keeps the name
 * and the remembered extension in step.
 */
#include "plotscv/session.h"

#include "foundation/app/file_names.h"
#include "foundation/support/video/display.h"
#include "messages/plotscv.h"
#include "plotout/console/status.h"

namespace quastell::plotscv {
namespace {

/// Capitals fill seven of the nine rows of this cell.
constexpr glyph_cell small_cell{.columns = 7, .rows = 9};
// Nine sevenths in thousandths: 9000 / 7 = 1285.7, rounded to 1286. It makes up for the two rows
// that capitals leave empty.
constexpr int small_cell_height_factor = 1286;

constexpr std::string_view caption = " Pen plots, films and prints of schematics ";
constexpr int caption_row = 24;
constexpr int caption_column = 20;

void status_painter(plotout::Workbench& bench) {
    plotout::begin_status_page(bench, msg::status_title);
    plotout::paint_device_rows(bench);
    plotout::paint_file_rows(bench);
    plotout::paint_compression_row(bench);
}

} // namespace

// The workbench is given the hooks, and plot_file the workbench's dialogs, so the members must
// stay declared in that order.
Session::Session() : bench(plotout::schematic_units_per_inch, FontRules::schematic, hooks) {
    bench.setup.design_directory = "sch\\";
    bench.setup.font_file = "sv110.fnt";
}

void Session::read_setup() {
    bench.read_setup("SCAVO.SET", {
                                      setup_path("SCHPA", bench.setup.design_directory),
                                      setup_flag("JUNCO", junctions.off),
                                      setup_flag("JUNCD", junctions.round),
                                      setup_flag("JUNCF", junctions.filled),
                                  });
}

void Session::load_font() {
    bench.load_font();
    // Fonts with any other cell keep the factor they came with.
    if (const glyph_cell& cell = bench.font.cell(); cell.columns == small_cell.columns && cell.rows == small_cell.rows)
        bench.font.text_height_factor = small_cell_height_factor;
}

void Session::main_screen() {
    bench.open_screen({.emblem = 10, .name = 46}, [this] { status_painter(bench); });
    display_literal({.row = caption_row, .column = caption_column, .style = normal_style}, caption);
}

void Session::name_design(std::string_view name) {
    // A name without an extension takes the last one used: after "a.xyz", a plain "b" becomes
    // "b.xyz".
    bench.design_name = add_extension(name, plot_file_extension);
    plot_file_extension = file_extension(bench.design_name);
}

bool Session::ipf_open_read() {
    // The workbench may have put a new name here since the last call. Naming a complete one again
    // changes nothing.
    name_design(bench.design_name);
    return plot_file.ipf_open_read(bench.design_name);
}

} // namespace quastell::plotscv
