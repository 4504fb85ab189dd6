#include "platform/host/terminal.h"

#include "platform/detail/temporary_files.h"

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
constexpr int fatal_signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGABRT, SIGALRM,
                                 SIGXCPU, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

/// What the program has taken from the terminal, where signal handlers can reach it.
struct Holdings {
    int keyboard = -1;
    termios found_modes{};
    termios raw_modes{};
    std::atomic<bool> is_raw = false;
    std::atomic<bool> has_screen = false;
    std::atomic<bool> has_mouse = false;
    std::atomic<bool> needs_repaint = false;
};

Holdings held;

void give_back() {
    if (held.has_mouse)
        write_all(STDOUT_FILENO, mouse_off);
    if (held.has_screen)
        write_all(STDOUT_FILENO, leave_screen);
    // Mouse reports that are still on their way would reach the shell as garbage.
    if (held.is_raw)
        tcsetattr(held.keyboard, held.has_mouse ? TCSAFLUSH : TCSANOW, &held.found_modes);
}

void take_again() {
    if (held.is_raw)
        tcsetattr(held.keyboard, TCSANOW, &held.raw_modes);
    if (held.has_screen)
        write_all(STDOUT_FILENO, enter_screen);
    if (held.has_mouse)
        write_all(STDOUT_FILENO, mouse_on);
    held.needs_repaint = true;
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
    give_back();
    handle(signal, SIG_DFL, 0);
    std::raise(signal);
}

void on_suspend(int signal) {
    const int interrupted_errno = errno;
    give_back();
    handle(signal, SIG_DFL, 0);
    std::raise(signal);
    handle(signal, on_suspend, SA_NODEFER | SA_RESTART);
    take_again();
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
    termios& modes = held.raw_modes = held.found_modes;
    modes.c_iflag &= ~tcflag_t{ICRNL | INLCR | IGNCR | IXON | ISTRIP};
    modes.c_lflag &= ~tcflag_t{ICANON | ECHO | IEXTEN};
    modes.c_cc[VMIN] = 1;
    modes.c_cc[VTIME] = 0;
    if (ignore_break)
        modes.c_cc[VINTR] = modes.c_cc[VQUIT] = _POSIX_VDISABLE;
    held.is_raw = true;
    tcsetattr(held.keyboard, TCSANOW, &modes);
}

/// Also returns for a resize, even one that came just before the call.
bool sleep_until_readable(std::optional<std::int64_t> milliseconds) {
    sigset_t redrawing;
    sigset_t usual;
    sigemptyset(&redrawing);
    sigaddset(&redrawing, SIGWINCH);
    sigaddset(&redrawing, SIGTSTP);
    sigprocmask(SIG_BLOCK, &redrawing, &usual);
    if (held.has_screen && held.needs_repaint)
        milliseconds = 0;
    const timespec limit = {.tv_sec = milliseconds.value_or(0) / 1000,
                            .tv_nsec = milliseconds.value_or(0) % 1000 * nanoseconds_per_millisecond};
    pollfd keyboard = {.fd = held.keyboard, .events = POLLIN};
    const bool readable = ppoll(&keyboard, 1, milliseconds ? &limit : nullptr, &usual) > 0;
    sigprocmask(SIG_SETMASK, &usual, nullptr);
    return readable;
}

bool is_in_foreground() {
    const pid_t group = tcgetpgrp(STDIN_FILENO);
    return group < 0 || group == getpgrp();
}

} // namespace

std::int64_t steady_milliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return now.tv_sec * 1000 + now.tv_nsec / nanoseconds_per_millisecond;
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        pollfd sink = {.fd = descriptor, .events = POLLOUT};
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (count < 0 && errno == EAGAIN)
            ::poll(&sink, 1, -1);
        else if (count == 0 || errno != EINTR)
            return false;
    }
    return true;
}

Terminal::Terminal() : is_input_(isatty(STDIN_FILENO) != 0), is_output_(isatty(STDOUT_FILENO) != 0) {
    for (const int signal : fatal_signals)
        handle_if_default(signal, on_fatal_signal, 0);
    handle_if_default(SIGTSTP, on_suspend, SA_NODEFER | SA_RESTART);
    handle(SIGWINCH, on_resize, SA_RESTART);
    // A closed pipe and a file size limit are to fail the write, not to kill the program.
    handle(SIGPIPE, SIG_IGN, 0);
    handle(SIGXFSZ, SIG_IGN, 0);
}

Terminal::~Terminal() {
    release();
}

void Terminal::show(const Screen& screen) {
    if (!is_output_)
        return;
    if (!held.has_screen) {
        held.has_screen = held.needs_repaint = true;
        write_all(STDOUT_FILENO, enter_screen);
    }
    if (is_input_ && !held.is_raw && is_in_foreground())
        take_keyboard();
    if (held.needs_repaint) {
        held.needs_repaint = false;
        painter_ = ScreenPainter(terminal_size());
    }
    write_all(STDOUT_FILENO, painter_.paint(screen));
}

void Terminal::release() {
    give_back();
    held.is_raw = held.has_screen = held.has_mouse = false;
}

void Terminal::poll(Input& input) {
    if (!held.is_raw || has_hung_up_ || steady_milliseconds() < next_poll_)
        return;
    read_keys(input, 0);
}

bool Terminal::wait(Input& input, std::optional<std::int64_t> milliseconds) {
    // While a key script lasts, only a wait without a limit turns to the terminal.
    if (has_hung_up_ || (milliseconds && !is_input_ && !held.is_raw) || !take_keyboard())
        return false;
    if (wants_mouse_ && held.has_screen && !held.has_mouse) {
        held.has_mouse = true;
        write_all(STDOUT_FILENO, mouse_on);
    }
    if (decoder_.patience())
        milliseconds = std::min(milliseconds.value_or(INT64_MAX), poll_interval);
    read_keys(input, milliseconds);
    return true;
}

std::optional<std::string> Terminal::read_line() {
    if (!is_input_)
        return std::nullopt;
    release();
    std::string line;
    for (char character = 0; read(STDIN_FILENO, &character, 1) == 1; line += character)
        if (character == '\n')
            return line;
    return line.empty() ? std::nullopt : std::optional(line);
}

void Terminal::ignore_break(bool ignore) {
    ignores_break_ = ignore;
    if (held.is_raw)
        enter_raw_mode(ignore);
}

bool Terminal::take_keyboard() {
    if (held.is_raw)
        return true;
    if (held.keyboard < 0)
        held.keyboard = is_input_ ? STDIN_FILENO : open("/dev/tty", O_RDONLY | O_CLOEXEC);
    if (tcgetattr(held.keyboard, &held.found_modes) != 0)
        return false;
    enter_raw_mode(ignores_break_);
    return true;
}

void Terminal::read_keys(Input& input, std::optional<std::int64_t> milliseconds) {
    if (sleep_until_readable(milliseconds)) {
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
