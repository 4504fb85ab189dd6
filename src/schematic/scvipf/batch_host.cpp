/*
 * Ends a run of scvipf and collects the failures met on the way. Both ways out pass through
 * `end_run`, which restores the screen before it calls `SYEXIT`, because nothing after that call
 * would run.
 */
#include "schematic/scvipf/batch_host.h"

#include "foundation/geom/pools.h"
#include "foundation/support/core/program.h"
#include "foundation/support/text/strings.h"
#include "platform/console.h"
#include "schematic/scvipf/screen.h"

#include <cstdlib>

namespace quastell::scvipf {
namespace {

[[noreturn]] void end_run(int code) {
    restore_screen();
    geo_exit();
    SYEXIT(code);
}

} // namespace

void fatal_exit(int code, std::string_view message) {
    show_status(message);
    end_run(code);
}

void internal_problem(int number) {
    show_internal_problem(number);
    end_run(EXIT_FAILURE);
}

void BatchHost::report_failure(std::string_view text) {
    // Trimmed for the one-row box; the stored text keeps its spacing for `tell_failures`.
    paint_status(STRTRIM(text));
    let_message_be_read();
    failures_.emplace_back(text);
}

void BatchHost::tell_failures() const {
    for (const std::string& failure : failures_)
        platform::transcribe_message(failure);
}

} // namespace quastell::scvipf
