// Every kind of file that comes from outside, and the runs of whole programs that read it.
#pragma once

#include "platform/scripted/scripted_machine.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::fuzz {

using Files = std::map<std::string, std::string>;

struct Run {
    platform::Program program;
    platform::Display display;
    platform::Arguments arguments;
    std::string keys;
    std::string makes;               ///< a file that sound input gives, if there is one
    std::string rewrites;            ///< the one file that the run may change, and only if it succeeds
    bool may_fail_elsewhere = false; ///< over another of its files, and still rewrite that one
};

struct Target {
    std::string name;
    std::string file; ///< where the input goes, in place of the project's own file
    std::vector<Run> runs;
    std::vector<std::string> seeds; ///< sound inputs; the project's own file if there are none
};

/// A sound board and schematic with everything that the runs need.
const Files& project();
const std::vector<Target>& targets();

struct Verdict {
    int exit_code = 0;
    bool made_its_file = false;
    std::string fault; ///< empty when the program behaved, whatever it thought of the input
    std::string output;
};

/// Makes one of the target's runs on a fresh copy of the project that has the input in it.
Verdict examine(const Target& target, const Run& run, std::string_view input);

} // namespace quastell::fuzz
