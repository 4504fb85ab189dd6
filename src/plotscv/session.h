// Everything that plotscv keeps from start-up to its end. Every menu action is a function of the session.
#pragma once

#include "plotout/console/workbench.h"
#include "plotscv/command_line.h"
#include "plotscv/drawing/ipf_reader.h"
#include "plotscv/drawing/painter.h"
#include "plotscv/drawing/sheet_hooks.h"
#include "plotscv/run/plot_def.h"

#include <string>
#include <string_view>

namespace quastell::plotscv {

class Session {
public:
    Session();

    SheetHooks hooks;
    plotout::Workbench bench;
    IpfReader plot_file{bench.dialogs};
    std::string plot_file_extension = ".ipf"; ///< that of the last name that had one

    CommandLine command_line;
    JunctionStyle junctions;
    sch_plot_def definition;

    /// Reads SCAVO.SET.
    void read_setup();
    void load_font();

    /// Takes the screen over, or paints it afresh for the next file.
    void main_screen();

    void name_design(std::string_view name);

    /// Opens the workbench's `design_name`. False when it is missing or no plot file, which is reported.
    bool ipf_open_read();
};

} // namespace quastell::plotscv
