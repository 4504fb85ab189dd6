/*
 * Keeps a list of the temporary files created here, which remove_temporary_files goes through to
 * unlink them. Creating and forgetting hold the fatal signals back, so that a handler for one
 * never meets a half-changed list or a new file not yet on it.
 */
#include "platform/detail/temporary_files.h"

#include "platform/detail/host_paths.h"
#include "platform/detail/signals.h"

#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace quastell::platform::detail {
namespace {

/// Changed only while fatal signals are held back.
std::vector<std::string> temporary_files;

} // namespace

int create_temporary_file(const std::string& host_path) {
    // An absolute path still names the file after the program changes its directory.
    std::string absolute = absolute_host_path(host_path);
    const SignalsHeld held(fatal_signals);
    // O_EXCL refuses an existing file, so none that was there before gets on the list.
    const int descriptor = open(host_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        temporary_files.push_back(std::move(absolute));
    return descriptor;
}

void forget_temporary_file(const std::string& host_path) {
    const std::string absolute = absolute_host_path(host_path);
    const SignalsHeld held(fatal_signals);
    std::erase(temporary_files, absolute);
}

void remove_temporary_files() {
    for (const std::string& path : temporary_files)
        unlink(path.c_str());
}

} // namespace quastell::platform::detail
