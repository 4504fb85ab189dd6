/*
 * Writes a sheet as text records in a fixed order, from the header through symbols, components,
 * attributes, traces, pads and texts to a closing `**` line. The host is asked before the first
 * record, so a refusal leaves the file untouched. No step in between is checked; the final flush
 * decides between success and a write error.
 */
#include "schematic/writer/sheet_writer.h"

#include "foundation/app/file_names.h"
#include "foundation/support/text/strings.h"
#include "schematic/writer/record_writers.h"

namespace quastell::schematic {

void sch_header_write(OutputFile& file, const Sheet& sheet) {
    const auto& [lower_left, upper_right] = sheet.corners;
    file.print("*P %s\n%d %d 00000000\n", sheet.settings.customer, current_version.major, current_version.minor);
    file.print("%d, %d, %d, %d, %u;\n", lower_left.x, lower_left.y, upper_right.x, upper_right.y,
               sheet.grid.grid_get());
}

void sch_ref_write(OutputFile& file, std::string_view hierarchy_file) {
    const std::string_view name = file_part(hierarchy_file);
    // The name is cut at its first dot, so `a.b.sch` gives `A`. Without a dot, find returns npos
    // and substr keeps the whole name.
    file.print("*R %s\n", STRUPPER(name.substr(0, name.find('.'))));
}

WriteStatus sch_write(OutputFile& file, Sheet& sheet) {
    if (!sheet.host.save_allowed(sheet.hierarchy_file))
        return WriteStatus::refused;

    sch_header_write(file, sheet);
    if (!sheet.hierarchy_file.empty())
        sch_ref_write(file, sheet.hierarchy_file);
    sym_write_all(file, sheet.symbols);
    comp_write_all(file, sheet.components);
    attr_sheet_write(file, sheet.attributes);
    lines_write(file, sheet.traces);
    pad_write_v(file, sheet.pads);
    text_write_all(file, sheet.texts);
    file.write("\n**\n");
    return file.flush() ? WriteStatus::ok : WriteStatus::write_error;
}

} // namespace quastell::schematic
