#include "platform/detail/temporary_files.h"

#include "platform/detail/host_paths.h"

#include <csignal>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace quastell::platform::detail {
namespace {

/// Changed only while signals are held back.
std::vector<std::string> temporary_files;

class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t all;
        sigfillset(&all);
        sigprocmask(SIG_BLOCK, &all, &previous_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

private:
    sigset_t previous_{};
};

} // namespace

int create_temporary_file(const std::string& host_path) {
    std::string absolute = absolute_host_path(host_path);
    const SignalsHeld held;
    const int descriptor = open(host_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor >= 0)
        temporary_files.push_back(std::move(absolute));
    return descriptor;
}

void forget_temporary_file(const std::string& host_path) {
    const std::string absolute = absolute_host_path(host_path);
    const SignalsHeld held;
    std::erase(temporary_files, absolute);
}

void remove_temporary_files() {
    for (const std::string& path : temporary_files)
        unlink(path.c_str());
}

} // namespace quastell::platform::detail
