// How long each program takes to start and end with next to nothing to do.
#include "cases.h"

#include <filesystem>

namespace quastell::bench {
namespace {

constexpr double most_seconds = 0.010;

void write_idle_inputs(int /*size*/) {
    const std::filesystem::path examples = QUASTELL_EXAMPLES_DIR;
    std::filesystem::copy(examples / "board/beacon.ipf", ".");
    std::filesystem::copy(examples / "schematic/sch/counter.sch", ".");
    write_file("PELOR.SET", "DDFPATH = .\n");
    write_file("SCAVO.SET", "SCHPATH = .\n");
    write_file("empty", "");
    run_step({.words = {"scvipf", "counter"}});
}

} // namespace

Cases start_up_cases() {
    // The menu programs draw their whole screen before the keys end them.
    const Run runs[] = {
        {.words = {"nemet", "beacon"}, .keys = "qy"},
        {.words = {"plotscv", "counter"}, .keys = "qy"},
        {.words = {"pnconfig"}, .keys = "qy"},
        {.words = {"svconfig"}, .keys = "qy"},
        {.words = {"torvish"}, .keys = "q"},
        {.words = {"scvipf", "none"}},
        {.words = {"vdx", "none"}, .exit_code = 1},
        {.words = {"tolvar", "none"}, .exit_code = 1},
        {.words = {"svcomp", "none"}, .exit_code = 1},
        {.words = {"drell", "none"}, .exit_code = 1},
        {.words = {"mivosk", "none"}, .exit_code = 1},
        {.words = {"pkgcheck", "empty"}},
        {.words = {"kesto"}},
    };
    Cases cases;
    for (const Run& run : runs)
        cases.push_back({.name = "start-up of " + run.words.front(),
                         .prepare = write_idle_inputs,
                         .run = run,
                         .most_seconds = most_seconds});
    return cases;
}

} // namespace quastell::bench
