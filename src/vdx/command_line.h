// The command line: options, names of sheets, and project response files that list more names.
#pragma once

#include "platform/process.h"
#include "vdx/job.h"

#include <string_view>

namespace quastell::vdx {

/// Reports what is wrong with the arguments, and sets `stop_flag` for it. A response file that is not in the current
/// directory is looked for in that of the schematics.
Job parse_command_line(const platform::Arguments& arguments, std::string_view schematic_path);

} // namespace quastell::vdx
