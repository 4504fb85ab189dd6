/*
 * Checks the named package files one after another, or a single one asked for at the keyboard, and
 * prints the errors as they are found. check_file adds each outcome to one Tally, from which
 * check_files makes the closing message and the exit code.
 */
#include "utils/pkgcheck/pkgcheck.h"

#include "foundation/support/core/program.h"
#include "foundation/support/text/strings.h"
#include "foundation/support/video/standard_output.h"
#include "platform/keyboard.h"
#include "utils/pkgcheck/checker.h"

#include <cstdlib>

namespace quastell::pkgcheck {
namespace {

struct Tally {
    std::int64_t errors = 0;
    // Once false it stays false, whatever the later files give.
    bool all_read = true;
};

std::string ask_for_file() {
    VDSPSSTD("\n\rGive name of package file :");
    const std::string name = STRTRIM(platform::read_input_line().value_or(""));
    VDSPSSTD("\n\r\n");
    return name;
}

void check_file(const std::string& name, Tally& tally) {
    std::optional<PackageScanner> source = PackageScanner::pscan_open(name);
    if (!source) {
        VDSPSSTD("\n\rFile Not Found : %s\n\r", name);
        tally.all_read = false;
        return;
    }
    check_records(*source, [&](const PackageError& error) {
        VDSPSSTD("%s %d Error: %s %s %s\r\n", name, error.line, error.component, error.message, error.argument);
        ++tally.errors;
    });
    // check_records does not tell why the reading ended, so a failed read has to be looked for
    // afterwards.
    if (source->file().failed()) {
        VDSPSSTD("\n\rCannot read '%s' to its end.\n\r", name);
        tally.all_read = false;
    }
}

int check_files(const platform::Arguments& arguments) {
    VDSPSSTD("Check package file %20s\r\n", "V 1.00");
    Tally tally;
    for (const std::string& name : arguments.empty() ? platform::Arguments{ask_for_file()} : arguments)
        check_file(name, tally);

    if (tally.errors > 0)
        VDSPSSTD("%d %s found.\n\r", tally.errors, tally.errors == 1 ? "Error" : "Errors");
    // A file that was not read to its end fails the run even when no error was counted.
    if (tally.errors > 0 || !tally.all_read)
        return EXIT_FAILURE;
    VDSPSSTD("No errors found.\n\r");
    return EXIT_SUCCESS;
}

} // namespace

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] { return check_files(arguments); });
}

} // namespace quastell::pkgcheck
