/*
 * Runs each case's program as a child process and checks its time, peak memory and growth against
 * the case's limits. measure hands each case to report, which has best_cost measure the full size
 * and a tenth of it; best_cost prepares an input once, then times the program on repeated copies
 * through cost_of and in_child. The current directory is shared state: inputs are written and
 * programs started relative to it, so enter_empty must come before preparing and before each timed
 * run. A failed run throws, while a missed limit only makes the result false.
 */
#include "harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quastell::bench {
namespace {

namespace fs = std::filesystem;

constexpr int repeats = 7;
constexpr double kilobytes_per_megabyte = 1024;

struct Cost {
    double seconds = 0;
    double megabytes = 0;
};

Cost in_child(const std::string& what, int expected_exit_code, const std::function<void()>& work) {
    // A prepare that calls run_step flushes again inside the child, so rows still buffered here
    // would be printed twice.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != expected_exit_code)
        throw std::runtime_error(what + " failed in " + fs::current_path().string());
    return {.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            .megabytes = static_cast<double>(usage.ru_maxrss) / kilobytes_per_megabyte};
}

Cost cost_of(const Run& run) {
    write_file("bench.keys", run.keys);
    return in_child(run.words.front(), run.exit_code, [&] {
        setsid();
        dup2(open("bench.keys", O_RDONLY), STDIN_FILENO);
        dup2(open("bench.log", O_WRONLY | O_CREAT | O_TRUNC, 0666), STDOUT_FILENO);
        std::vector<std::string> words = run.words;
        // The extra element stays null, which ends the argument list for execvp.
        std::vector<char*> arguments(words.size() + 1);
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });
        execvp(arguments.front(), arguments.data());
        // Reached only when execvp fails. Death by a signal cannot pass for an exit code the run
        // expects, such as 1.
        std::abort();
    });
}

void enter_empty(const fs::path& directory) {
    // Steps out first, because the directory to be removed may be the current one.
    fs::current_path(directory.parent_path());
    fs::remove_all(directory);
    fs::create_directory(directory);
    fs::current_path(directory);
}

/// The best time of several runs, each on a fresh copy of the input, since many programs rewrite theirs.
Cost best_cost(const Case& benchmark, int size, const fs::path& work) {
    enter_empty(work / "input");
    // A child's peak memory starts from its parent's, so the generator must not grow this process.
    if (benchmark.prepare)
        in_child("preparing " + benchmark.name, 0, [&] { benchmark.prepare(size); });
    Cost best = {.seconds = 1e9};
    for (int repeat = 0; repeat < repeats; ++repeat) {
        enter_empty(work / "run");
        fs::copy(work / "input", ".", fs::copy_options::recursive);
        const Cost cost = cost_of(benchmark.run);
        best = {std::min(best.seconds, cost.seconds), std::max(best.megabytes, cost.megabytes)};
    }
    return best;
}

// A size of 0 skips the tenth and leaves growth at 0, which meets the limit and is not printed.
// Otherwise 0.01 s for 250 and 0.12 s for 2,500 give a growth of 12.
bool report(const Case& benchmark, const fs::path& work) {
    const double tenth = benchmark.size != 0 ? best_cost(benchmark, benchmark.size / 10, work).seconds : 0;
    const Cost cost = best_cost(benchmark, benchmark.size, work);
    const double growth = tenth != 0 ? cost.seconds / tenth : 0;
    const bool met = cost.seconds <= benchmark.most_seconds && growth <= benchmark.most_growth &&
                     (benchmark.most_megabytes == 0 || cost.megabytes <= benchmark.most_megabytes);
    std::printf("%-58s %8.1f %8.0f %7.1f ", benchmark.name.c_str(), cost.seconds * 1000, benchmark.most_seconds * 1000,
                cost.megabytes);
    if (growth != 0)
        std::printf("%6.1f", growth);
    std::puts(met ? "" : "  MISSED");
    return met;
}

} // namespace

void write_file(const std::string& name, std::string_view bytes) {
    if (!(std::ofstream(name, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + name);
}

void run_step(const Run& run) {
    cost_of(run);
}

bool measure(const Cases& cases, const std::string& work_directory) {
    fs::create_directories(work_directory);
    // Must be absolute, since every run changes the current directory.
    const fs::path work = fs::canonical(work_directory);
    std::printf("%-58s %8s %8s %7s %6s\n", "", "ms", "limit", "MB", "x 10");
    bool all_met = true;
    for (const Case& benchmark : cases)
        all_met = report(benchmark, work) && all_met;
    return all_met;
}

} // namespace quastell::bench
