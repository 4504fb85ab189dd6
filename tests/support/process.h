// Runs the suite's executables and outside tools as child processes, in the current directory.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace quastell::test {

struct Command {
    std::vector<std::string> words; ///< the first is a path, or a tool on PATH
    std::string input;              ///< standard input
    std::map<std::string, std::string> environment;
};

struct Outcome {
    int exit_code = 0; ///< 128 + the signal for a process that was killed
    std::string output;
    std::string errors;
};

/// Runs the command without a controlling terminal. Throws when it cannot be started or does not end.
Outcome run_command(const Command& command);

/// The two halves of `run_command`, for a test that sets the child up itself: the first runs in the forked child.
[[noreturn]] void execute(const Command& command);
int wait_for_exit(int process);

/// The built executable of one of the suite's programs.
std::string program_path(const std::string& name);

/// A file of the source tree, such as "examples/board/PELOR.SET".
std::string source_path(const std::string& relative);

/// A shipped file of the build tree, such as "driver/hpgl.drv".
std::string shipped_path(const std::string& relative);

/// The bytes of a host file; throws when it is missing.
std::string read_host_file(const std::string& path);

} // namespace quastell::test
