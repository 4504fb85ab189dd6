/*
 * Prints the title of svcomp, chooses the product by the setup file that exists, and returns the
 * result of the compilation.
 */
#include "libbuild/svcomp.h"

#include "foundation/support/core/program.h"
#include "libbuild/compiler_run.h"
#include "libbuild/progress.h"

#include <cstdlib>

namespace quastell::svcomp {

using namespace libbuild;

int run(const platform::Arguments& arguments) {
    return run_guarded({}, [&] {
        VDSPSTR("\n\r    SVCOMP Library compiler %s", "V5.00");
        keep_line();
        // The order decides: with both setup files present the schematic one is used. With
        // neither, the run fails.
        for (const Product product : {Product::schematic, Product::pcb})
            if (has_setup_file(product))
                return compile_library(read_setup(Compiler::svcomp, product), arguments);
        VDSPSTR("Setup file %s or %s NOT found.\n\r", setup_file_of(Product::schematic), setup_file_of(Product::pcb));
        return EXIT_FAILURE;
    });
}

} // namespace quastell::svcomp
