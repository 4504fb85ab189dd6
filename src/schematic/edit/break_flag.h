// Lets Ctrl-Break end a long walk instead of the program: a host answers `check_break` with `take_request`.
#pragma once

#include "foundation/support/system/interrupts.h"

#include <utility>

namespace quastell::schematic {

/// Holds the break vector for as long as it lives.
class BreakFlag {
public:
    /// Whether a break has come since the last call.
    bool take_request() { return std::exchange(requested_, false); }

private:
    InterruptOutcome note_request() {
        requested_ = true;
        return InterruptOutcome::served;
    }

    bool requested_ = false;
    SYISR handler_{platform::break_interrupt, [this](REGSET&) { return note_request(); }};
};

} // namespace quastell::schematic
