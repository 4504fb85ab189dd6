// The frame in which every program runs:
//
//     int run(const platform::Arguments& arguments) {
//         return run_guarded({.heap = Heap::far_pool}, [&] { return convert(arguments); });
//     }
#pragma once

#include "foundation/support/core/errors.h"
#include "foundation/support/core/function_ref.h"
#include "foundation/support/core/type_word.h"
#include "foundation/support/memory/memory.h"

namespace quastell {

/// The points in which programs want the support library to differ.
struct ProgramOptions {
    Heap heap = Heap::counted;
    BadObjectWording wording = BadObjectWording::decimal;
};

/// Applies the options, runs the body and gives the exit code: the body's result, the code of `SYEXIT`, or, after
/// the message for an untrapped error, that error's low 8 bits.
[[nodiscard]] int run_guarded(const ProgramOptions& options, FunctionRef<int()> body);

} // namespace quastell
