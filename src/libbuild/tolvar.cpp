/*
 * Prints the title of tolvar, shows the usage and fails when there are no arguments, and otherwise
 * compiles for the product whose setup file it finds.
 */
#include "libbuild/tolvar.h"

#include "foundation/support/core/program.h"
#include "libbuild/compiler_run.h"
#include "libbuild/progress.h"

#include <cstdlib>

namespace quastell::tolvar {

using namespace libbuild;

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] {
        VDSPSTR("\n\r    TOLVAR Library compiler %s", "V4.21");
        keep_line();
        if (arguments.empty()) {
            show_usage({});
            return EXIT_FAILURE;
        }
        // The layout editor's setup file wins when both exist. The schematic one is assumed here
        // without a test.
        const Product product = has_setup_file(Product::pcb) ? Product::pcb : Product::schematic;
        return compile_library(read_setup(Compiler::tolvar, product), arguments);
    });
}

} // namespace quastell::tolvar
