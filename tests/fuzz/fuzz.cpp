// libFuzzer's way into the target that FUZZ_TARGET names. Without that variable, each target's seeds are written into
// a directory of its name, and the names are listed.
#include "fuzz/targets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace quastell::fuzz;

const Target* chosen = nullptr;

void write_seeds() {
    for (const Target& target : targets()) {
        std::filesystem::create_directories(target.name);
        for (std::size_t index = 0; index < target.seeds.size(); ++index)
            std::ofstream(target.name + "/seed" + std::to_string(index), std::ios::binary) << target.seeds[index];
        std::puts(target.name.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    const char* name = std::getenv("FUZZ_TARGET");
    if (name == nullptr) {
        write_seeds();
        std::exit(EXIT_SUCCESS);
    }
    for (const Target& target : targets())
        if (target.name == name)
            chosen = &target;
    if (chosen == nullptr) {
        std::fprintf(stderr, "There is no target %s.\n", name);
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

/// The length picks the run, so that an input is nothing but the file.
extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    const std::size_t run = size % chosen->runs.size();
    const Verdict verdict = examine(*chosen, chosen->runs[run], {bytes, size});
    if (!verdict.fault.empty()) {
        std::fprintf(stderr, "%s\nRun %zu %s.\n", verdict.output.c_str(), run, verdict.fault.c_str());
        std::abort();
    }
    return 0;
}
