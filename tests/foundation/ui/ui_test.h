// What the tests of the user interface share.
#pragma once

#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/system/interrupts.h"
#include "foundation/ui/startup/menu_screen.h"
#include "support/menu_program.h"

namespace quastell::test {

/// A machine on which a menu program has just started.
struct OnMenuScreen : testing::Test {
    platform::ScriptedMachine machine;
    MenuScreen screen{{}};

    /// The tones sounded since the last call.
    std::size_t beeps() { return machine.tones().size() - std::exchange(tones_heard_, machine.tones().size()); }

    void expect_selected(std::string item) {
        machine.then([this, item] { EXPECT_EQ(selected_item(machine), item); });
    }

    void expect_text(ScreenArea area, std::string text) {
        machine.then([this, area, text] { EXPECT_EQ(text_in(machine, area), text); });
    }

    void TearDown() override { EXPECT_TRUE(machine.script_finished()); }

private:
    std::size_t tones_heard_ = 0;
};

/// Holds Scroll Lock down for as long as it lives.
inline std::unique_ptr<SYISR> hold_scroll_lock() {
    return SYISRIST(platform::keyboard_interrupt, [](REGSET& registers) {
        if (platform::high_half(registers.ax) != static_cast<int>(KeyboardFunction::shift_flags))
            return InterruptOutcome::pass_on;
        registers.ax = shift_scroll_lock;
        return InterruptOutcome::served;
    });
}

} // namespace quastell::test
