// The output files of a run, which are named after the design and numbered in the order in which they are made.
#pragma once

#include "plotout/console/workbench.h"

#include <string>

namespace quastell::nemet {

/// By the letter that their extensions begin with. A DXF drawing is one file without a number.
enum class OutputKind : char { pen_plot = 'p', photoplot = 'g', print = 'l', drill = 'd', dxf = '\0' };

enum class JobMode { drill_targets = 0, plot_list = 1 };

class OutputNames {
public:
    /// Jobs and drill files are numbered from 0, and drill targets from behind the last job.
    static OutputNames prepare_out_name(plotout::Workbench& bench, OutputKind kind, JobMode mode);

    void next_out_name();
    const std::string& out_file_name() const { return name_; }

    /// Makes the next file the workbench's `output` and announces it. False when it cannot be created, which is
    /// reported.
    bool open_next();

private:
    OutputNames(plotout::Workbench& bench, OutputKind kind, int first_number)
        : bench_(bench), kind_(kind), next_number_(first_number) {}

    plotout::Workbench& bench_;
    OutputKind kind_;
    int next_number_;
    std::string name_;
};

} // namespace quastell::nemet
