/*
 * Writes the drill report as text: `drill_report_start` once for the heading, settings and list of
 * files, then `drill_table` for each file. Files and tools are numbered by their place in the
 * lists, so the caller must pass them in the order in which they are written. Diameters become
 * whole hundredths of a millimetre or whole mils, which are then split into the digits before and
 * after the point.
 */
#include "postproc/drill/drill_report.h"

#include "foundation/app/file_names.h"
#include "foundation/support/files/output_file.h"

namespace quastell::nemet {
namespace {

// A design unit is 1/1200 inch, so 120 units are 254 hundredths. Adding half the divisor rounds to
// the nearest: 48 units give 102, or 1.02 mm.
constexpr int hundredths_of_mm(int diameter) {
    return (diameter * 254 + 60) / 120;
}

// Rounded in the same way: 48 units give 40 mils.
constexpr int mils(int diameter) {
    return (diameter * 10 + 6) / 12;
}

const char* on_or_off(bool on) {
    return on ? "ON" : "OFF";
}

void drill_settings_report(OutputFile& report, const DrillSettings& settings) {
    report.write("\r\n\r\n\r\n***  Drill file settings\r\n");
    report.print("\r\nCoord format   : %s", settings.coordinate_format());
    report.print("\r\nUnits          : %s", settings.metric ? "METRIC" : "INCHES");
    report.print("\r\n                 (%s)", settings.absolute ? "Absolute" : "Incremental");
    report.print("\r\nLeading zero's : %s", on_or_off(settings.leading_zeros));
    // Expanded mode is the opposite of `skip`: both axes are written even if one does not move.
    report.print("\r\nExpanded mode  : %s", on_or_off(!settings.skip));
    report.print("\r\nStart string   : %s", settings.start_string);
    report.print("\r\nEnd string     : %s", settings.end_string);
    report.print("\r\nOutput format  : %s", settings.code_name());
}

void drill_span_report(OutputFile& report, std::span<const DrillSpan> spans, const layer_order& stack) {
    report.write("\r\n\r\n\r\n***  Drill files / layer pairs\r\n");
    report.write("\r\n     File            Layers          Via's");
    // The number is the file's extension, counted from 0. The count beside it covers typed vias
    // only, not component holes or vias without a type.
    int file_index = 0;
    for (const DrillSpan& span : spans)
        report.print("\r\n     .d%-2d : %10s .. %-10s (%3u)", file_index++, stack.layer_name_10(span.positions.first),
                     stack.layer_name_10(span.positions.last), span.via_count);
}

void drill_table_head(OutputFile& report, std::string_view file_name) {
    report.print("\r\n\r\n\r\n***  Drill diameter table. File: %s\r\n", file_part(file_name));
    report.write("\r\n     Tool       Diam      Holes");
}

void drill_table_row(OutputFile& report, int tool_number, const DrillTool& tool, bool metric) {
    const int size = metric ? hundredths_of_mm(tool.diameter) : mils(tool.diameter);
    const std::string text = metric ? format_data("%2lu.%02lu mm", size / 100, size % 100)
                                    : format_data("%1lu.%03lu\"", size / 1000, size % 1000);
    report.print("\r\n     %3d    %10s    %4u", tool_number, text, tool.holes.size());
}

} // namespace

void drill_report_start(OutputFile& report, std::string_view design_name, const DrillSettings& settings,
                        std::span<const DrillSpan> spans, const layer_order& stack) {
    report.write("\r\n***  EXCELLON DRILL FILE GENERATION  ***\r\n");
    report.print("\r\nDrill file for drawing: %s", file_part(design_name));
    drill_settings_report(report, settings);
    drill_span_report(report, spans, stack);
}

void drill_table(OutputFile& report, std::string_view file_name, std::span<const DrillTool> tools, bool metric) {
    drill_table_head(report, file_name);
    int tool_number = 0;
    // Counted up before use, so the first tool is number 1.
    for (const DrillTool& tool : tools)
        drill_table_row(report, ++tool_number, tool, metric);
}

std::string drill_size_text(int diameter, bool metric) {
    if (!metric)
        return format_data("   %1ld.%03ld inch", mils(diameter) / 1000, mils(diameter) % 1000);
    // Adding 2 before the division rounds to the nearest multiple of 5: 102 becomes 100 and 103
    // becomes 105. A legend can thus show 1.00 mm where the table has 1.02 mm.
    const int size = (hundredths_of_mm(diameter) + 2) / 5 * 5;
    return format_data("   %2ld.%02ld mm", size / 100, size % 100);
}

} // namespace quastell::nemet
