// The benchmarks, a function to each family of programs.
#pragma once

#include "harness.h"

namespace quastell::bench {

Cases library_cases();
Cases plotscv_cases();
Cases scvipf_cases();
Cases nemet_cases();
Cases start_up_cases();
Cases utils_cases();
Cases vdx_cases();

} // namespace quastell::bench
