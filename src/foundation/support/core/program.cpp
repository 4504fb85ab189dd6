#include "foundation/support/core/program.h"

#include "platform/process.h"

namespace quastell {

int run_guarded(const ProgramOptions& options, FunctionRef<int()> body) {
    choose_heap(options.heap);
    set_bad_object_wording(options.wording);
    try {
        int exit_code = 0;
        if (const auto error = catch_raised([&] { exit_code = body(); }))
            exit_untrapped(*error);
        return exit_code;
    } catch (const platform::ProgramExit& exit) {
        return exit.code;
    }
}

} // namespace quastell
