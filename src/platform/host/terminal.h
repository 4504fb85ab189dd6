// The user's terminal: its keyboard in raw mode and its alternate screen. Both are taken whenever they are needed and
// not held, and given back on every way out, fatal signals and suspension included. A job in the background leaves
// the terminal alone, and stops when it needs a key. A process has at most one.
#pragma once

#include "platform/detail/signals.h"
#include "platform/host/key_decoder.h"
#include "platform/host/screen_painter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quastell::platform::host {

/// A steady count of milliseconds, read without a system call.
std::int64_t steady_milliseconds();

class Terminal {
public:
    Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal();

    /// Whether standard input and standard output are the terminal.
    bool is_input() const { return is_input_; }
    bool is_output() const { return is_output_; }

    void show(const Screen& screen);
    void release();

    /// Reads only once the keyboard is taken, so a program that never waits leaves typed-ahead text to the shell.
    void poll(Input& input);
    bool wait(Input& input, std::optional<std::int64_t> milliseconds);
    std::optional<std::string> read_line();

    void enable_mouse() { wants_mouse_ = true; }
    void ignore_break(bool ignore);

private:
    bool take_keyboard();
    void take_mouse() const;
    bool owes_repaint() const;
    void read_keys(Input& input, std::optional<std::int64_t> milliseconds, const detail::SignalsHeld& undisturbed);

    bool is_input_;
    bool is_output_;
    bool has_hung_up_ = false;
    bool wants_screen_ = false;
    bool wants_mouse_ = false;
    bool ignores_break_ = false;
    KeyDecoder decoder_;
    ScreenPainter painter_;
    std::int64_t last_bytes_ = 0;
    std::int64_t next_poll_ = 0;
};

} // namespace quastell::platform::host
