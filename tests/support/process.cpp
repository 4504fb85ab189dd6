/*
 * Runs a child process with memory files as its standard streams and gathers what it leaves in
 * them. The parent makes the files and forks; the child puts them in place and becomes the
 * program, while the parent waits and then reads them. Being files and not pipes, they take the
 * output without the parent having to read along. The exit code also carries the verdict of a
 * missing or hanging program, which run_command() turns into an exception.
 */
#include "support/process.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quastell::test {
namespace {

constexpr unsigned patience_in_seconds = 200;
// A program that itself ends with this code is reported as missing too.
constexpr int cannot_execute = 127;
constexpr int killed = 128;

/// A file in memory that stands in for one of the child's standard streams.
class Stream {
public:
    // pwrite() leaves the file offset at 0, so the child reads its input from the start.
    explicit Stream(const std::string& bytes = {}) : descriptor_(memfd_create("stream", MFD_CLOEXEC)) {
        if (descriptor_ < 0 || pwrite(descriptor_, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
            throw std::runtime_error("cannot make a stream");
    }
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;
    ~Stream() { close(descriptor_); }

    // The copy lacks the close-on-exec flag, so it stays open in the program while the original
    // closes.
    void become(int standard_descriptor) const { dup2(descriptor_, standard_descriptor); }
    // Opening by way of /proc gives a new offset at 0. The descriptor's own was moved by the
    // child, which shares it.
    std::string contents() const { return read_host_file("/proc/self/fd/" + std::to_string(descriptor_)); }

private:
    int descriptor_;
};

} // namespace

void execute(const Command& command) {
    for (const auto& [name, value] : command.environment)
        setenv(name.c_str(), value.c_str(), 1);
    // A sanitizer's verdict must not pass for a program's own exit code 1.
    setenv("ASAN_OPTIONS", "exitcode=99", 1);
    setenv("UBSAN_OPTIONS", "exitcode=99", 1);
    std::vector<std::string> words = command.words;
    // The one element more stays null and ends the list for execvp().
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t index = 0; index < words.size(); ++index)
        arguments[index] = words[index].data();
    // A pending alarm outlives exec, so it ends the program that hangs, not this code.
    alarm(patience_in_seconds);
    execvp(arguments.front(), arguments.data());
    // Reached just when execvp() failed. Unlike exit(), _exit() does not run the exit handlers or
    // flush the buffers copied from the parent.
    _exit(cannot_execute);
}

int wait_for_exit(int process) {
    int status = 0;
    // A negative number is a fork that failed.
    if (process < 0 || waitpid(process, &status, 0) != process)
        throw std::runtime_error("cannot start a process");
    return WIFSIGNALED(status) ? killed + WTERMSIG(status) : WEXITSTATUS(status);
}

Outcome run_command(const Command& command) {
    const Stream input(command.input);
    const Stream output;
    const Stream errors;
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        input.become(STDIN_FILENO);
        output.become(STDOUT_FILENO);
        errors.become(STDERR_FILENO);
        execute(command);
    }
    const int exit_code = wait_for_exit(child);
    if (exit_code == cannot_execute || exit_code == killed + SIGALRM)
        throw std::runtime_error(command.words.front() + (exit_code == cannot_execute ? " is missing" : " hangs"));
    return {.exit_code = exit_code, .output = output.contents(), .errors = errors.contents()};
}

std::string program_path(const std::string& name) {
    return QUASTELL_OUTPUT_DIR "/bin/" + name;
}

std::string source_path(const std::string& relative) {
    return QUASTELL_SOURCE_DIR "/" + relative;
}

std::string shipped_path(const std::string& relative) {
    return QUASTELL_OUTPUT_DIR "/share/quastell/" + relative;
}

std::string read_host_file(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

} // namespace quastell::test
