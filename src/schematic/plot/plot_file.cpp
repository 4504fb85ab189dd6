/*
 * Turns a sheet into a plot file in two stages. `ipf_extents` measures the frame, texts,
 * components, attributes and traces, and the lower left corner of that box becomes the file's
 * origin. `ipf_generate` then opens a replacement file and runs the same chain of passes once for
 * each colour. The steps are joined by `&&`, so the first failure stops the rest, including the
 * commit that puts the new file in place.
 */
#include "schematic/plot/plot_file.h"

#include "foundation/app/driver/driver.h"
#include "foundation/app/file_names.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/replacement_file.h"
#include "schematic/model/attribute_search.h"
#include "schematic/plot/passes.h"

namespace quastell::schematic {
namespace {

Box including_attribute(const Box& box, const AttributeView& attribute, const Appearance& appearance) {
    return attr_visible(attribute, appearance) ? box.including(attr_box(attribute, appearance)) : box;
}

Box including_component(Box box, const sch_comp& component, const Appearance& appearance) {
    box = box.including(comp_box(component));
    for (const OutlineItem& item : component.symbol->outline())
        if (!item.is_marker())
            box = box.including(component.placement.to_sheet(item.point()));
    comp_attr_search(component, {}, appearance, [&](const sch_attr& attribute) {
        box = including_attribute(box, attr_to_sheet(component, attribute), appearance);
        return true;
    });
    return box;
}

/// The file has no negative numbers, and an arc is written by its centre.
Box including_traces(Box box, TraceStore& traces, TraceClass trace_class) {
    traces.trc_walk_plain(trace_class, all_kinds, [&](const trace& subject) {
        box = box.including(subject.trc_extent());
        // The centre of a shallow arc lies outside its extent. Were x = 100 the left edge of the
        // drawing and x = 20 the centre, the file would get 2 * (20 - 100) = -160 without this.
        if (subject.is_arc())
            box = box.including(subject.arc().centre());
        return true;
    });
    return box;
}

// The size is tested besides the corners: -20000 and 20000 may each fit 16 bits, but their
// distance of 40000 does not.
bool fits_plot_file(const Box& extents) {
    return fits16(extents.min.x) && fits16(extents.min.y) && fits16(extents.max.x) && fits16(extents.max.y) &&
           fits16(extents.width()) && fits16(extents.height());
}

bool plot_colour(const ColourPass& pass) {
    return plot_components(pass) && trc_plot(pass) && plot_sheet_attributes(pass) && plot_texts(pass) &&
           plot_junctions(pass) && sheet_frame(pass);
}

bool plot_colours(Sheet& sheet, IpfWriter& writer, FunctionRef<void(int colour)> announce) {
    for (int colour = 0; colour < colour_count; ++colour) {
        announce(colour);
        libdrv_check();
        if (!plot_colour({sheet, writer, colour}))
            return false;
    }
    return true;
}

} // namespace

bool plot_junctions(const ColourPass& pass) {
    const Settings& settings = pass.sheet.settings;
    return pass.colour != settings.junction_colour || pass.sheet.pads.pad_walk([&](const pad& dot) {
        // A radius of 10 is passed on as a diameter of 20, which the writer puts down as 40.
        return pass.writer.ipf_dot(dot.position(), 2 * settings.dot_radius(dot.is_bus()), pass.colour);
    });
}

std::string ipf_name(std::string_view schematic_path) {
    return set_extension(schematic_path, ".IPF");
}

Box ipf_extents(Sheet& sheet) {
    const Box inner = sheet_inner_box(sheet.corners);
    // The zone ticks stand out from the inner box by this length and must not fall below the
    // origin.
    Box extents = Box::spanning(inner.min, inner.max).grown(zone_tick_length);
    for (const TextItem& item : sheet.texts)
        extents = extents.including(text_box(item, sheet.appearance));
    for (const sch_comp& component : sheet.components)
        extents = including_component(extents, component, sheet.appearance);
    for (const sch_attr& attribute : sheet.attributes)
        extents = including_attribute(extents, attribute, sheet.appearance);
    for (const TraceClass trace_class : trace_classes)
        extents = including_traces(extents, sheet.traces, trace_class);
    return extents;
}

PlotResult ipf_generate(Sheet& sheet, const stroke_font& font, std::string_view path,
                        FunctionRef<void(int colour)> announce) {
    const Box extents = ipf_extents(sheet);
    // Tested before the file is created, so that a drawing that is too large touches nothing on
    // the disk.
    if (!fits_plot_file(extents))
        return PlotResult::too_large;
    std::optional<ReplacementFile> file = ReplacementFile::create(path, FileMode::text);
    if (!file)
        return PlotResult::not_created;
    // The writer keeps a reference to the output, so `file` has to outlive it.
    IpfWriter writer(file->output(), font);
    const bool whole = writer.ipf_open(sheet.settings.customer, extents) && plot_colours(sheet, writer, announce) &&
                       writer.ipf_close() && file->commit() == ReplaceResult::replaced;
    return whole ? PlotResult::written : PlotResult::not_written;
}

} // namespace quastell::schematic
