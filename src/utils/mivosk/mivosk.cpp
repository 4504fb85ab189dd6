/*
 * Sorts a netlist file in place. sort_file opens the source and a replacement of the same name,
 * write_in_order copies the header, loads the nets and writes them sorted, and commit_or_report
 * puts the result in the place of the source. Each step gives false after telling the user why,
 * which skips the later ones and makes the exit code a failure.
 */
#include "utils/mivosk/mivosk.h"

#include "foundation/app/file_names.h"
#include "foundation/support/core/program.h"
#include "foundation/support/video/standard_output.h"
#include "utils/common/commit.h"
#include "utils/mivosk/netlist.h"

#include <cstdlib>

namespace quastell::mivosk {
namespace {

constexpr std::string_view netlist_extension = ".net";
constexpr std::string_view temporary_extension = ".n$$";

void report_broken_input(const scanner& source) {
    // Any end of the scan other than the FFh byte is reported as a read error.
    const std::string_view reason = source.scan_end() == ScanEnd::end_byte ? "a byte FFh" : "a read error";
    VDSPSSTD("\n\rReading '%s' stops in line %d at %s. Nothing is changed.\n\r", source.file_name(), source.scan_line(),
             reason);
}

bool write_in_order(scanner& source, OutputFile& output) {
    VDSPSSTD("\n\rOrdering Pelorin netlist '%s'", source.file_name());
    // The header must be copied before the nets are loaded, since both calls read on from the same
    // scanner.
    net_copy_header(source, output);
    VDSPSSTD("\n\rLoading netlist . . ");
    const std::optional<Nets> nets = net_load(source);
    if (!nets) {
        report_broken_input(source);
        // The output already holds the header, but false keeps sort_file from committing it.
        return false;
    }
    VDSPSSTD("\n\rSorting netlist . . ");
    net_write_sorted(*nets, output);
    return true;
}

bool sort_file(const std::string& name) {
    const std::unique_ptr<scanner> source = scan_fopen(name);
    if (!source) {
        VDSPSSTD("\n\rFile '%s' not found", name);
        return false;
    }
    // The source is still being read under this name, so the new text first goes to a temporary
    // file: "a.n$$" for "a.net".
    std::optional<ReplacementFile> sorted =
        ReplacementFile::create(name, FileMode::text, set_extension(name, temporary_extension));
    if (!sorted) {
        VDSPSSTD("\n\rFile '%s' not found in a directory that can be written to", name);
        return false;
    }
    return write_in_order(*source, sorted->output()) && commit_or_report(*sorted, name);
}

int sort_netlist(const platform::Arguments& arguments) {
    VDSPSSTD("Pelorin netlist Sorting Utility V4.01\n\r\n\r");
    if (arguments.empty()) {
        VDSPSSTD("\n\rUsage : MIVOSK <file.ext>\n\r");
        return EXIT_FAILURE;
    }
    // Only the first argument is used.
    if (!sort_file(set_extension(arguments.front(), netlist_extension)))
        return EXIT_FAILURE;
    VDSPSSTD("\n\r          --- Done ---");
    return EXIT_SUCCESS;
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] { return sort_netlist(arguments); });
}

} // namespace quastell::mivosk
