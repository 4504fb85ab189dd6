/*
 * Plays the person at a terminal on which a program runs. The child makes the slave side its
 * controlling terminal, while the test types and reads at the master. What the program sends is
 * gathered by receive() in one buffer, from which read_until() takes it piece by piece. The master
 * does not block, so typing and waiting for the end can keep taking output in between.
 */
#include "support/pseudo_terminal.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quastell::test {
namespace {

constexpr int patience_in_milliseconds = 60'000;

// WNOWAIT leaves the ended child to be collected later by wait_for_exit(). While it still runs,
// si_pid stays 0; an error counts as ended, so that loops on this stop.
bool has_ended(int process) {
    siginfo_t info{};
    return waitid(P_PID, process, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

// Runs in the child before the program starts, so nobody reads yet and the bytes must fit into the
// pipe. Both original ends close on exec, and the program then meets the end of its input.
void take_input_from(const std::string& bytes) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0 || write(ends[1], bytes.data(), bytes.size()) != std::ssize(bytes))
        std::abort();
    dup2(ends[0], STDIN_FILENO);
}

} // namespace

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK)) {
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
        throw std::runtime_error("cannot open a pseudo-terminal");
    slave_ = open(path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    resize(25, 80);
}

PseudoTerminal::~PseudoTerminal() {
    // Zero and -1 must not get through: kill() would take them for the whole process group or for
    // every process in reach.
    if (process_ > 0) {
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

void PseudoTerminal::start(const Command& command) {
    process_ = fork();
    if (process_ != 0)
        return;
    setsid();
    // Works just for a session leader without a terminal, hence setsid() first.
    ioctl(slave_, TIOCSCTTY, 0);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(slave_, stream);
    // Comes after the loop, which would put the terminal back in place of the pipe.
    if (!command.input.empty())
        take_input_from(command.input);
    // A test runner in the background hands these down as ignored.
    for (const int signal : {SIGHUP, SIGINT, SIGQUIT})
        std::signal(signal, SIG_DFL);
    execute(command);
}

int PseudoTerminal::finish() {
    // Reading goes on meanwhile, as a program that fills the terminal's buffer would block and
    // never end.
    while (!has_ended(process_))
        receive(5);
    while (receive(0)) {
    }
    // Clears the number first, so that the destructor does not signal a process already collected.
    return wait_for_exit(std::exchange(process_, 0));
}

void PseudoTerminal::type(std::string_view bytes) {
    while (!bytes.empty()) {
        if (const ssize_t count = write(master_, bytes.data(), bytes.size()); count > 0)
            bytes.remove_prefix(count);
        else if (!receive(5) && has_ended(process_))
            throw std::runtime_error("the program has ended before its input");
    }
}

void PseudoTerminal::resize(int rows, int columns) {
    const winsize size = {.ws_row = static_cast<unsigned short>(rows), .ws_col = static_cast<unsigned short>(columns)};
    ioctl(master_, TIOCSWINSZ, &size);
}

void PseudoTerminal::hang_up() {
    // The -1 makes later polls pass over the master, so finish() still works after this.
    close(std::exchange(master_, -1));
}

std::string PseudoTerminal::read_until(std::string_view text) {
    // The text may arrive in pieces, so the whole buffer is searched again. Each piece received
    // starts the wait anew.
    while (unread_.find(text) == std::string::npos)
        if (!receive(patience_in_milliseconds))
            throw std::runtime_error("'" + std::string(text) + "' is not in: " + unread_);
    std::string part = unread_.substr(0, unread_.find(text) + text.size());
    unread_.erase(0, part.size());
    return part;
}

std::string PseudoTerminal::path() const {
    return ptsname(master_);
}

termios PseudoTerminal::modes() const {
    termios modes{};
    tcgetattr(slave_, &modes);
    return modes;
}

// False means that nothing came, be it for time or for an error.
bool PseudoTerminal::receive(int milliseconds) {
    pollfd master = {.fd = master_, .events = POLLIN};
    std::array<char, 4096> bytes{};
    const ssize_t count = poll(&master, 1, milliseconds) > 0 ? read(master_, bytes.data(), bytes.size()) : 0;
    if (count > 0)
        unread_.append(bytes.data(), count);
    return count > 0;
}

} // namespace quastell::test
