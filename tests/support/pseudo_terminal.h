// A real pseudo-terminal, with a program running on it.
#pragma once

#include "support/process.h"

#include <string>
#include <string_view>

#include <termios.h>

namespace quastell::test {

class PseudoTerminal {
public:
    /// 80 x 25, with nothing running yet.
    PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    /// Runs the command with this as its controlling terminal, and as its standard input unless the command has one.
    void start(const Command& command);
    int process() const { return process_; }
    /// Reads on until the program has ended, and gives its exit code.
    int finish();

    void type(std::string_view bytes);
    void resize(int rows, int columns);
    void hang_up();

    /// What the program has sent since the last call, up to and including the text. Throws if that never comes.
    std::string read_until(std::string_view text);
    /// What has been received and not yet read.
    const std::string& unread() const { return unread_; }

    std::string path() const;
    termios modes() const;

private:
    bool receive(int milliseconds);

    int master_ = -1;
    int slave_ = -1;
    int process_ = 0;
    std::string unread_;
};

} // namespace quastell::test
