/*
 * Takes a run from the command line to its exit code. The settings come first, because they supply
 * the path that the command line is parsed with and the font file; the parsed job then carries the
 * queue and the flags through the rest. One Sheet serves all queued files in turn. Errors caught
 * around that work become messages and a failing exit code.
 */
#include "vdx/vdx.h"

#include "foundation/font/stroke_font.h"
#include "foundation/support/core/program.h"
#include "foundation/support/video/standard_output.h"
#include "vdx/batch_host.h"
#include "vdx/command_line.h"
#include "vdx/console_display.h"
#include "vdx/sheet_update.h"

#include <cstdlib>

namespace quastell::vdx {
namespace {

using schematic::current_version;
using schematic::Settings;
using schematic::Sheet;

void show_banner() {
    VDSPSSTD("vdx - Netlist model generator - Version %d.%02d", current_version.major, current_version.minor);
}

void show_usage() {
    VDSPSSTD("\r\nUsage:\tvdx [-options] <@project response file | schematic file(s)>");
    VDSPSSTD("\r\n\t-q\tQuiet mode");
    VDSPSSTD("\r\n\t-v\tVerbose");
}

void report_system_error(int code) {
    if (code == error_out_of_memory)
        VDSPSSTD("\r\nOut of memory");
    // The specific line is an addition: the general one below is printed for every code.
    if (code == error_bad_object)
        VDSPSSTD("\r\nMemory corrupted or program error");
    VDSPSSTD("\r\nSystem error");
}

/// No text is drawn, but a sheet measures its texts as it is loaded.
glyph_cell load_font_cell(std::string_view font_file, const Job& job) {
    if (job.verbose)
        VDSPSSTD("\r\nLoading fontfile '%s'", font_file);
    const std::optional<stroke_font> font = schematic::font_init(font_file);
    // vdx_exit has to leave the program, as the return below reads the optional without a check.
    if (!font) {
        VDSPSSTD("\r\nBad or missing fontfile '%s'", font_file);
        vdx_exit(EXIT_FAILURE);
    }
    return font->cell();
}

int process_queue(Job& job, Sheet& sheet) {
    std::optional<file_node> next = job.queue.queue_pop();
    if (!next || job.stop_flag) {
        show_usage();
        return EXIT_FAILURE;
    }
    // The queue is asked again after each sheet, so a file queued while a sheet is processed still
    // gets its turn. A failed sheet does not end the loop; it only turns the exit code into a
    // failure.
    for (; next && !job.stop_flag; next = job.queue.queue_pop()) {
        if (job.verbose)
            VDSPSSTD("\r\nProcessing file '%s'", next->name);
        process_sch(job, sheet, *next);
    }
    if (job.verbose && !job.stop_flag)
        VDSPSSTD("\r\nAll done...");
    VDSPSSTD("\r\n");
    return job.stop_flag || job.sheet_failed ? EXIT_FAILURE : EXIT_SUCCESS;
}

int generate_models(const platform::Arguments& arguments) {
    ConsoleDisplay::drw_start();
    BatchHost host;
    const Settings settings = schematic::setup_read(host);
    Job job = parse_command_line(arguments, settings.schematic_path);
    MEMDET(settings.memory_use_max, settings.memory_test_max);
    if (!job.quiet && !job.stop_flag)
        show_banner();
    const glyph_cell font_cell = load_font_cell(settings.font_file, job);

    // Failure is the value from the start, because an error that breaks off the work below skips
    // the assignment.
    int exit_code = EXIT_FAILURE;
    const std::optional<int> error = SYPUSHJMP([&] {
        Sheet sheet(settings, font_cell, host);
        sheet.old_version_no_ask = true;
        exit_code = process_queue(job, sheet);
    });
    if (error)
        report_system_error(*error);
    return exit_code;
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({.heap = Heap::far_pool}, [&] { return generate_models(arguments); });
}

} // namespace quastell::vdx
