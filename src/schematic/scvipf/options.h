// The command line of scvipf.
#pragma once

#include "platform/process.h"
#include "schematic/model/appearance.h"

#include <optional>
#include <string>
#include <vector>

namespace quastell::scvipf {

/// The name that was given last is taken first.
class NameStack {
public:
    void queue_sch_name(std::string name) { names_.push_back(std::move(name)); }
    std::optional<std::string> next_sch_name();

private:
    std::vector<std::string> names_;
};

struct Options {
    schematic::plot_options plotted;
    NameStack names;
};

/// Nothing, after the usage or the offending option has been printed, for a command line that is empty or wrong.
std::optional<Options> parse_options(const platform::Arguments& arguments);

} // namespace quastell::scvipf
