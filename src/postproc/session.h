// Everything that nemet keeps from start-up to QUIT. Every menu action is a function of the session.
#pragma once

#include "plotout/console/workbench.h"
#include "postproc/design/ipf_reader.h"
#include "postproc/draw/board_hooks.h"
#include "postproc/drill/drill_settings.h"
#include "postproc/jobs/plot_def.h"
#include "postproc/jobs/plot_list.h"
#include "postproc/run/output_names.h"

#include <array>
#include <string>

namespace quastell::nemet {

class Session {
    BoardHooks hooks_{*this};

public:
    Session();

    plotout::Workbench bench;
    ipf_reader design{bench.dialogs};
    Point reference_point; ///< of the drill files, in design units: the last that a run has come across

    plot_list list;
    std::string list_name;
    int current_job = 0;
    JobMode job_mode = JobMode::plot_list;
    std::string printout_path = "PRN:";

    plot_def definition;
    bool definition_is_for_artwork = false;

    DrillSettings drill_settings;
    std::string drill_settings_name;

    bool metric_coordinates = false;
    bool insulation_rings = false;          ///< a pad that is not connected to a plane keeps its copper there
    std::array<std::string, 2> title_texts; ///< stand upright beside the board

    /// Reads PELOR.SET.
    void read_setup();

    /// Opens the workbench's `design_name`.
    bool open_design();

    /// False when no design is open, which is reported.
    bool require_design();

    /// Names the plot file, the design and the scale at the head of a run's report.
    void show_design_line();
};

} // namespace quastell::nemet
