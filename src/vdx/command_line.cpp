/*
 * Builds a Job from the arguments: '-' or '/' starts an option, '@' a response file with more
 * names, and the rest are files for the queue. A helper that fails prints its message and returns
 * false, which parse_command_line turns into stop_flag.
 */
#include "vdx/command_line.h"

#include "foundation/app/file_names.h"
#include "foundation/app/scanner.h"
#include "foundation/support/files/file_system.h"
#include "foundation/support/video/standard_output.h"
#include "schematic/file/fields.h"

namespace quastell::vdx {
namespace {

bool take_option(std::string_view argument, Job& job) {
    // Only the first letter counts, so "-quiet" and "/q" do the same. A lone "-" gives NUL and is
    // reported as unknown.
    const char letter = argument.size() > 1 ? to_upper(argument[1]) : '\0';
    if (letter != 'Q' && letter != 'V') {
        VDSPSSTD("Unknown command line option '%s'\r\n", argument);
        return false;
    }
    (letter == 'Q' ? job.quiet : job.verbose) = true;
    return true;
}

std::unique_ptr<scanner> open_response_file(std::string_view name, std::string_view schematic_path) {
    std::unique_ptr<scanner> file = scan_fopen(name);
    // The schematic directory is tried only when the name does not open as given.
    return file ? std::move(file) : scan_fopen(make_path(name, DOSFULLDIR(DOSGETDRIVE(), schematic_path)));
}

/// Tells whether the file held any name. The last one counts even without a line end behind it.
bool queue_listed_names(scanner& file, FileQueue& queue) {
    bool any = false;
    while (const std::optional<std::string_view> word = file.scan_token_or_rest(schematic::blank_or_line_end)) {
        if (word->empty())
            continue;
        queue.queue_file(*word, NamedBy::user);
        any = true;
    }
    return any;
}

bool read_response_file(std::string_view given_name, std::string_view schematic_path, FileQueue& queue) {
    const std::string name = set_extension(given_name, ".prj");
    const std::unique_ptr<scanner> file = open_response_file(name, schematic_path);
    if (!file) {
        VDSPSSTD("Response file '%s' not found!\r\n", name);
        return false;
    }
    const bool any = queue_listed_names(*file, queue);
    // Names queued before the break stay in the queue, but the false result stops the job.
    if (file->scan_end() != ScanEnd::end_of_file) {
        VDSPSSTD("Response file '%s' cannot be read!\r\n", name);
        return false;
    }
    // An empty file gets a message only, and the arguments behind it are still read.
    if (!any)
        VDSPSSTD("Response file '%s' is empty!\r\n", name);
    return true;
}

bool take_argument(std::string_view argument, std::string_view schematic_path, Job& job) {
    if (argument.starts_with('-') || argument.starts_with('/'))
        return take_option(argument, job);
    if (argument.starts_with('@'))
        return read_response_file(argument.substr(1), schematic_path, job.queue);
    job.queue.queue_file(STRUPPER(argument), NamedBy::user);
    return true;
}

} // namespace

Job parse_command_line(const platform::Arguments& arguments, std::string_view schematic_path) {
    Job job;
    for (auto argument = arguments.begin(); argument != arguments.end() && !job.stop_flag; ++argument)
        job.stop_flag = !take_argument(*argument, schematic_path, job);
    // Settled after the loop, so that verbose wins over quiet in either order.
    job.quiet = job.quiet && !job.verbose;
    return job;
}

} // namespace quastell::vdx
