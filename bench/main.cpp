// Usage: bench <program directory> <work directory> [<word in the name of the cases to run>]
#include "cases.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

using namespace quastell::bench;

const std::vector<Cases (*)()> families = {library_cases, nemet_cases, plotscv_cases, scvipf_cases,
                                           utils_cases,   vdx_cases,   start_up_cases};

// An empty word occurs in every name and so selects all cases; "scvipf" also selects that
// program's start-up case.
Cases cases_named(std::string_view word) {
    Cases cases;
    for (const auto family : families)
        for (Case& benchmark : family())
            if (benchmark.name.find(word) != std::string::npos)
                cases.push_back(std::move(benchmark));
    return cases;
}

} // namespace

int main(int argc, char** argv) try {
    if (argc < 3)
        throw std::invalid_argument("usage: bench <program directory> <work directory> [<word>]");
    // Replaces the whole search path, so execvp finds programs in this directory alone. The path
    // must be absolute because the cases run elsewhere. canonical throws if the directory does not
    // exist.
    setenv("PATH", std::filesystem::canonical(argv[1]).c_str(), 1);
    return measure(cases_named(argc > 3 ? argv[3] : ""), argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return EXIT_FAILURE;
}
