/*
 * Writes the start of a DXF drawing: the header, the tables, the blocks for pads and round spots,
 * and the opening of the entities section. That last section stays open for the driver to fill.
 * The steps share one writer on the workbench's output file, and each tells whether the run may go
 * on, so the first that says no ends the head. The blocks have to precede the entities that insert
 * them.
 */
#include "postproc/dxf/dxf_head.h"

#include "foundation/support/video/display.h"
#include "messages/nemet.h"
#include "postproc/dxf/pad_blocks.h"

namespace quastell::nemet {
namespace {

using enum DxfCode;

constexpr int progress_width = 60;

// The layers refer to their line type by this name, so the LTYPE table has to define it with the
// same string.
constexpr std::string_view solid_line = "CONTINUOUS";
constexpr int referenced = 64;
// As a number this is written as the character code 65, not as the letter.
constexpr int aligned_at_ends = 'A';

/// The count of a table need only be no less than its entries.
constexpr int layer_table_size = 20;

// The values go into the file as DXF colour numbers, so they must not be renumbered.
enum class Colour { red = 1, yellow = 2, green = 3, cyan = 4, blue = 5, magenta = 6, white = 7 };

/// A reader makes the other layers, such as the inner ones, as it meets them.
constexpr struct {
    std::string_view name;
    Colour colour;
} standard_layers[] = {
    {"BORDER", Colour::white},  {"CORNER", Colour::white},   {"SILK_A", Colour::blue},     {"SILK_B", Colour::magenta},
    {"SILK_C", Colour::cyan},   {"ALIAS_A", Colour::blue},   {"ALIAS_B", Colour::magenta}, {"ALIAS_C", Colour::cyan},
    {"COMP_A", Colour::blue},   {"COMP_B", Colour::magenta}, {"COMP_C", Colour::cyan},     {"PIN1_1", Colour::yellow},
    {"PIN1_2", Colour::yellow}, {"PAD_1", Colour::green},    {"TRACE_1", Colour::green},   {"PAD_2", Colour::red},
    {"TRACE_2", Colour::red},
};

void dxf_header(DxfWriter& out) {
    out.dxf_section("HEADER");
    out.group(variable, "$ACADVER");
    out.group(text, "AC1002");
    out.dxf_endsec();
}

// The count is written ahead of the entries and is not checked against them. The caller writes the
// entries next and then calls dxf_end_table.
void dxf_begin_table(DxfWriter& out, std::string_view table, int size) {
    out.begin("TABLE", table);
    out.group(entry_count, size);
}

void dxf_end_table(DxfWriter& out) {
    out.group(kind, "ENDTAB");
}

void dxf_ltype_table(DxfWriter& out) {
    dxf_begin_table(out, "LTYPE", 1);
    out.begin("LTYPE", solid_line);
    out.group(flags, referenced);
    out.group(description, "Solid line");
    out.group(alignment, aligned_at_ends);
    out.group(dash_count, 0);
    // The string is written as it stands, while a double would come out with six decimals.
    out.group(pattern_length, "0.0");
    dxf_end_table(out);
}

void dxf_layer(DxfWriter& out, std::string_view layer_name, Colour layer_colour) {
    out.begin("LAYER", layer_name);
    out.group(flags, 0);
    out.group(colour, static_cast<int>(layer_colour));
    out.group(line_type, solid_line);
}

void dxf_layer_table(DxfWriter& out) {
    // There are 17 standard layers against a count of 20, so adding more than three calls for a
    // larger layer_table_size.
    dxf_begin_table(out, "LAYER", layer_table_size);
    for (const auto& standard : standard_layers)
        dxf_layer(out, standard.name, standard.colour);
    dxf_end_table(out);
}

/// The pad layers and the options of all the jobs that go into the drawing.
plot_job combined_jobs(const Run& run) {
    // A plot of all layers takes its job from the stack and does not look at the job list.
    if (run.kind.all_layers)
        return all_layers_job(run.tech.stack);
    plot_job all;
    for (const plot_job& job : run.session.list.jobs) {
        // The first unused job ends the list, and jobs behind it add nothing.
        if (!job.used())
            break;
        all.pad_layers |= job.pad_layers;
        all.options |= job.options;
    }
    return all;
}

/// The sides whose pads the drawing may insert.
std::vector<PadSide> sides_with_blocks(const Run& run) {
    using enum JobOption;
    const plot_job jobs = combined_jobs(run);
    // When no job has one of these options, no pad blocks are needed, which keeps the file short.
    if (!jobs.has_any({via_pads, drilled_pads, undrilled_pads, top_pin1_pads, bottom_pin1_pads, drill_holes}))
        return {};
    const LayerMask outer_layers = layer_mask(top_layer) | layer_mask(bottom_layer);
    // Inner blocks are left out only if both the stack and the jobs keep to the two outer layers.
    // A two-layer stack still gets them when a job asks for one further layer.
    if (((run.tech.stack.all_layers() | jobs.pad_layers) & ~outer_layers) == 0)
        return {PadSide::top, PadSide::bottom};
    return {PadSide::inner, PadSide::top, PadSide::bottom};
}

class DxfHead {
public:
    // The output file has to be open before this, in binary mode, since the writer puts out its
    // own line ends.
    explicit DxfHead(Run& run) : run_(run), out_(run.bench.output.file()) {}

    bool write() {
        VDSPSTR("\n\r%s\r\n\n", run_.message(msg::dxf_head));
        dxf_header(out_);
        // The order is that of the sections in a DXF file, and a step that returns false keeps the
        // later ones from being written.
        if (dxf_tables() && dxf_blocks() && dxf_entities())
            return true;
        VDSPSTR("\n\n\r***   %s !   ***\n\r", run_.message(run_.disk_full ? msg::disk_full : msg::run_stopped));
        return false;
    }

private:
    bool dxf_tables() {
        begin_section("TABLES", msg::dxf_tables);
        // Line types come before the layers that refer to them.
        dxf_ltype_table(out_);
        dxf_layer_table(out_);
        out_.dxf_endsec();
        return run_.may_go_on();
    }

    bool dxf_blocks() {
        begin_section("BLOCKS", msg::dxf_blocks);
        // The circle is written even if there are no sides, as round spots other than pads use it
        // too.
        dxf_circle_block(out_);
        const std::vector<PadSide> sides = sides_with_blocks(run_);
        // The run is asked once for each pad number, so a stop takes effect after the sides of the
        // current number. The section is closed even then.
        for (int number = 0; number < pad_number_count && run_.may_go_on(); ++number)
            for (const PadSide side : sides)
                dxf_pad_block(out_, number, side, run_.tech.shape(number, side));
        out_.dxf_endsec();
        return run_.may_go_on();
    }

    bool dxf_entities() {
        // There is no dxf_endsec here, because what the driver writes next belongs in this
        // section.
        begin_section("ENTITIES", msg::dxf_entities);
        VDSPSTR("\r\n\r\n");
        return run_.may_go_on();
    }

    /// Each step of the progress takes the place of the one before.
    void begin_section(std::string_view section, int progress) {
        VDSPCHR('\r');
        VDSPSN(progress_width, "%s...", run_.message(progress));
        out_.dxf_section(section);
    }

    Run& run_;
    DxfWriter out_;
};

} // namespace

bool dxf_head(Run& run) {
    return DxfHead(run).write();
}

} // namespace quastell::nemet
