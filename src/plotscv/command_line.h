// The command line: plot files, the devices of a batch run, and answers to the questions of a run.
#pragma once

#include "platform/process.h"
#include "plotout/console/workbench.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::plotscv {

struct CommandLine {
    bool batch_print = false;
    bool batch_photo = false;
    bool batch_pen = false;

    // What is given here is not asked for, in a batch or from the menu.
    std::optional<bool> orient_rotate;
    std::optional<int> batch_scale;
    std::string definition_name;

    bool orient_given() const { return orient_rotate.has_value(); }
    bool scale_given() const { return batch_scale.has_value(); }
    bool def_given() const { return !definition_name.empty(); }

    /// A name lies in the directory unless it starts from a drive or from the root.
    void queue_ipf_name(std::string_view name, std::string_view directory);

    /// The last name given comes first. One without an extension gets that of a plot file.
    std::optional<std::string> next_ipf_name();

private:
    std::vector<std::string> names_;
};

/// Shows the usage and ends the program unless the first word is a name.
void require_a_name(plotout::Workbench& bench, const platform::Arguments& arguments);

/// The options that override the setup file go to the workbench. A faulty one is reported and ends the program.
CommandLine read_command_line(plotout::Workbench& bench, const platform::Arguments& arguments);

} // namespace quastell::plotscv
