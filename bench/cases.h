// The benchmarks, a function to each family of programs.
#pragma once

#include "harness.h"

namespace quastell::bench {} // namespace quastell::bench
