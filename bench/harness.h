// Times whole programs on generated inputs, at full size and at a tenth of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::bench {

struct Run {
    std::vector<std::string> words; ///< the first is one of the suite's programs
    std::string keys;               ///< its standard input
    int exit_code = 0;              ///< any other is a failure of the benchmark
};

struct Case {
    std::string name;
    int size = 0; ///< in whatever the input is counted in; 0 for a case that has no size
    /// Writes the input files for a size into the current directory.
    std::function<void(int size)> prepare;
    Run run;
    double most_seconds = 0;
    int most_megabytes = 0;  ///< 0 for no limit
    double most_growth = 15; ///< the time of the full size over that of a tenth
};

using Cases = std::vector<Case>;

/// For `prepare`; both throw when they fail.
void write_file(const std::string& name, std::string_view bytes);
void run_step(const Run& run);

/// Prints a row for each case. False when a figure is missed.
bool measure(const Cases& cases, const std::string& work_directory);

} // namespace quastell::bench
