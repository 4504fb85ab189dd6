// The drill report. The drill files have no header, so this is where a board house finds their format and their tools.
#pragma once

#include "postproc/drill/excellon.h"

#include <span>
#include <string>
#include <string_view>

namespace quastell::nemet {

/// The heading, the settings and the layers of every file.
void drill_report_start(OutputFile& report, std::string_view design_name, const DrillSettings& settings,
                        std::span<const DrillSpan> spans, const layer_order& stack);

/// The tools of one drill file.
void drill_table(OutputFile& report, std::string_view file_name, std::span<const DrillTool> tools, bool metric);

/// A diameter in design units as a legend of targets shows it; in millimetres, to the twentieth, as drills are sold.
std::string drill_size_text(int diameter, bool metric);

} // namespace quastell::nemet
