// Keeps signal handlers from seeing work that is half done.
#pragma once

#include <csignal>
#include <span>

namespace quastell::platform::detail {

/// The signals that end a program unless it ignores them, and that it can put its affairs in order for.
constexpr int fatal_signals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGXCPU, SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL,  SIGSYS};

/// Holds the signals back for as long as it lives.
class SignalsHeld {
public:
    explicit SignalsHeld(std::span<const int> signals) {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : signals)
            sigaddset(&set, signal);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

    /// The mask under which a sleep lets them through.
    const sigset_t& previous() const { return previous_; }

private:
    sigset_t previous_{};
};

} // namespace quastell::platform::detail
