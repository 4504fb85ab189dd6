#include "platform/host/terminal.h"

#include "platform/detail/temporary_files.h"
#include "platform/host/streams.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace quastell::platform::host {
namespace {

// The alternate screen, without wrapping at the right edge; and reports of every mouse motion, in decimal.
constexpr std::string_view enter_screen = "\x1b[?1049h\x1b[?7l";
constexpr std::string_view leave_screen = "\x1b[0m\x1b[?7h\x1b[?25h\x1b[?1049l";
constexpr std::string_view mouse_on = "\x1b[?1000h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view mouse_off = "\x1b[?1003l\x1b[?1000l\x1b[?1006l";

constexpr std::int64_t poll_interval = 10;
constexpr std::int64_t nanoseconds_per_millisecond = 1'000'000;

/// Their handlers change what is held, so they are held back while the terminal is worked on.
constexpr int disturbing_signals[] = {SIGTSTP, SIGCONT, SIGWINCH};

/// What the program has taken from the terminal, where signal handlers can reach it.
struct Holdings {
    int keyboard = -1;
    termios found_modes{};
    std::atomic<bool> is_raw = false;
    std::atomic<bool> has_screen = false;
    std::atomic<bool> has_mouse = false;
    std::atomic<bool> needs_repaint = false;
};

Holdings held;

/// A terminal that does not control this process knows no background.
bool is_in_foreground(int terminal) {
    const pid_t group = tcgetpgrp(terminal);
    return group <= 0 || group == getpgrp();
}

/// Stops a job in the background until it is brought forward. False for one that never can be.
bool await_foreground(int terminal) {
    return is_in_foreground(terminal) || (tcdrain(terminal) == 0 && is_in_foreground(terminal));
}

/// In the background the modes are the shell's, and touching them would stop the process.
void give_back(int when) {
    if (held.has_mouse)
        write_all(STDOUT_FILENO, mouse_off);
    if (held.has_screen)
        write_all(STDOUT_FILENO, leave_screen);
    if (held.is_raw && is_in_foreground(held.keyboard))
        tcsetattr(held.keyboard, when, &held.found_modes);
    held.is_raw = held.has_screen = held.has_mouse = false;
    held.needs_repaint = true;
}

/// Mouse reports that are still on their way would reach the shell as garbage.
void give_back_to_shell() {
    give_back(held.has_mouse ? TCSAFLUSH : TCSANOW);
}

void handle(int signal, void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

/// Leaves a signal alone that the parent has set to be ignored, or that a sanitizer reports.
void handle_if_default(int signal, void (*handler)(int), int flags) {
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        handle(signal, handler, flags);
}

void on_fatal_signal(int signal) {
    detail::remove_temporary_files();
    give_back_to_shell();
    flush_output_without_waiting();
    handle(signal, SIG_DFL, 0);
    std::raise(signal);
}

void on_suspend(int signal) {
    const int interrupted_errno = errno;
    give_back_to_shell();
    handle(signal, SIG_DFL, 0);
    std::raise(signal);
    handle(signal, on_suspend, SA_NODEFER | SA_RESTART);
    errno = interrupted_errno;
}

/// A stop can come without warning, and others may have had the terminal since; so it is all taken afresh.
void on_continue(int /*signal*/) {
    const int interrupted_errno = errno;
    give_back(TCSANOW);
    errno = interrupted_errno;
}

void on_resize(int /*signal*/) {
    held.needs_repaint = true;
}

TerminalSize terminal_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0)
        return {};
    return {.rows = size.ws_row, .columns = size.ws_col};
}

void enter_raw_mode(bool ignore_break) {
    termios modes = held.found_modes;
    modes.c_iflag &= ~tcflag_t{ICRNL | INLCR | IGNCR | IXON | ISTRIP};
    modes.c_lflag &= ~tcflag_t{ICANON | ECHO | IEXTEN};
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (ignore_break)
        modes.c_cc[VINTR] = modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    held.is_raw = true;
    tcsetattr(held.keyboard, TCSANOW, &modes);
}

/// Also returns for a signal, even one that was held back just before the call.
bool sleep_until_readable(std::optional<std::int64_t> milliseconds, const sigset_t& mask) {
    const timespec limit = {.tv_sec = milliseconds.value_or(0) / 1000,
                            .tv_nsec = milliseconds.value_or(0) % 1000 * nanoseconds_per_millisecond};
    pollfd keyboard = {.fd = held.keyboard, .events = POLLIN};
    return ppoll(&keyboard, 1, milliseconds ? &limit : nullptr, &mask) > 0;
}

} // namespace

std::int64_t steady_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now.tv_sec * 1000 + now.tv_nsec / nanoseconds_per_millisecond;
}

Terminal::Terminal() : is_input_(isatty(STDIN_FILENO) != 0), is_output_(isatty(STDOUT_FILENO) != 0) {
    for (const int signal : detail::fatal_signals)
        handle_if_default(signal, on_fatal_signal, 0);
    handle_if_default(SIGTSTP, on_suspend, SA_NODEFER | SA_RESTART);
    handle(SIGCONT, on_continue, SA_RESTART);
    handle(SIGWINCH, on_resize, SA_RESTART);
    // A closed pipe and a file size limit are to fail the write, not to kill the program.
    handle(SIGPIPE, SIG_IGN, 0);
    handle(SIGXFSZ, SIG_IGN, 0);
}

Terminal::~Terminal() {
    release();
}

void Terminal::show(const Screen& screen) {
    wants_screen_ = is_output_;
    if (!wants_screen_)
        return;
    const detail::SignalsHeld undisturbed(disturbing_signals);
    if (!is_in_foreground(STDOUT_FILENO))
        return;
    if (!held.has_screen) {
        held.has_screen = held.needs_repaint = true;
        write_all(STDOUT_FILENO, enter_screen);
    }
    if (is_input_ && is_in_foreground(STDIN_FILENO))
        take_keyboard();
    if (held.needs_repaint.exchange(false))
        painter_ = ScreenPainter(terminal_size());
    write_all(STDOUT_FILENO, painter_.paint(screen));
}

void Terminal::release() {
    const detail::SignalsHeld undisturbed(disturbing_signals);
    wants_screen_ = false;
    give_back_to_shell();
}

void Terminal::poll(Input& input) {
    if (!held.is_raw || has_hung_up_ || steady_milliseconds() < next_poll_)
        return;
    const detail::SignalsHeld undisturbed(disturbing_signals);
    if (held.is_raw)
        read_keys(input, 0, undisturbed);
}

bool Terminal::wait(Input& input, std::optional<std::int64_t> milliseconds) {
    const detail::SignalsHeld undisturbed(disturbing_signals);
    // Only a wait without a limit turns from a key script to the terminal, or stops a job in the background.
    const bool is_at_hand = held.is_raw || (is_input_ && is_in_foreground(STDIN_FILENO));
    if (has_hung_up_ || (milliseconds && !is_at_hand) || !take_keyboard())
        return false;
    take_mouse();
    if (owes_repaint())
        milliseconds = 0;
    else if (decoder_.patience())
        milliseconds = std::min(milliseconds.value_or(INT64_MAX), poll_interval);
    read_keys(input, milliseconds, undisturbed);
    return true;
}

std::optional<std::string> Terminal::read_line() {
    if (!is_input_)
        return std::nullopt;
    release();
    std::string line;
    for (char character = 0; read_some(STDIN_FILENO, {&character, 1}) == 1; line += character)
        if (character == '\n')
            return line;
    return line.empty() ? std::nullopt : std::optional(line);
}

void Terminal::ignore_break(bool ignore) {
    const detail::SignalsHeld undisturbed(disturbing_signals);
    ignores_break_ = ignore;
    if (held.is_raw)
        enter_raw_mode(ignore);
}

bool Terminal::take_keyboard() {
    if (held.is_raw)
        return true;
    if (held.keyboard < 0)
        held.keyboard = is_input_ ? STDIN_FILENO : open("/dev/tty", O_RDONLY | O_CLOEXEC);
    if (!await_foreground(held.keyboard) || tcgetattr(held.keyboard, &held.found_modes) != 0)
        return false;
    enter_raw_mode(ignores_break_);
    return true;
}

void Terminal::take_mouse() const {
    if (wants_mouse_ && held.has_screen && !held.has_mouse.exchange(true))
        write_all(STDOUT_FILENO, mouse_on);
}

bool Terminal::owes_repaint() const {
    return wants_screen_ && held.needs_repaint && is_in_foreground(STDOUT_FILENO);
}

void Terminal::read_keys(Input& input, std::optional<std::int64_t> milliseconds,
                         const detail::SignalsHeld& undisturbed) {
    if (sleep_until_readable(milliseconds, undisturbed.previous())) {
        std::array<char, 4096> bytes{};
        const ssize_t count = read(held.keyboard, bytes.data(), bytes.size());
        has_hung_up_ = count == 0 || (count < 0 && errno != EINTR && errno != EAGAIN);
        decoder_.feed({bytes.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0))}, input);
        last_bytes_ = steady_milliseconds();
    } else if (steady_milliseconds() - last_bytes_ >= decoder_.patience().value_or(INT64_MAX)) {
        decoder_.give_up(input);
    }
    next_poll_ = steady_milliseconds() + poll_interval;
}

} // namespace quastell::platform::host
