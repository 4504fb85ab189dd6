// Proves that a program replaces its files safely, whichever step of the disk work fails.
//
//     expect_safe_under_disk_faults({
//         .prepare = [](ScriptedMachine& machine) { machine.write_file("board.net", netlist); },
//         .run = [](ScriptedMachine& machine) { return machine.run(mivosk::run, {"board"}); },
//     });
#pragma once

#include "platform/scripted/scripted_machine.h"

#include <functional>

namespace quastell::test {

struct FileWork {
    /// Writes the files that are there before the run.
    std::function<void(platform::ScriptedMachine&)> prepare;
    /// Runs the program and gives its exit code.
    std::function<int(platform::ScriptedMachine&)> run;
    /// Whether the user was told of a failure. Without it, that takes an exit code other than 0 and words that a
    /// sound run does not say.
    std::function<bool(const platform::ScriptedMachine&, int exit_code)> reported;
};

/// Does the work once on a sound disk, where it must change a file, and then once for every create, write, sync, close
/// and rename that it makes, with that step failing. Each time every file must be as it was before or as the sound run
/// left it, no other file may stay, and the failure must be reported.
///
/// Every run has a machine of its own, so none may be alive when this is called.
void expect_safe_under_disk_faults(const FileWork& work);

} // namespace quastell::test
