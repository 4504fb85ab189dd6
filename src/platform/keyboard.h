// The BIOS keyboard buffer, fed by the terminal or by a key script on standard input, and waiting for it.
// DOS standard input (07h, 0Bh) reads from the same buffer. A key of a script enters the buffer only when a wait
// without a limit takes it; a timed wait ends as soon as the script has one, so that the program reads it next, and
// no poll or flush ever gets it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quastell::platform {

/// The scan code in the high byte and the character, or 0 for an extended key, in the low byte.
using BiosKey = std::uint16_t;

constexpr BiosKey bios_escape = 0x011B;
constexpr BiosKey bios_backspace = 0x0E08;
constexpr BiosKey bios_tab = 0x0F09;
constexpr BiosKey bios_shift_tab = 0x0F00;
constexpr BiosKey bios_enter = 0x1C0D;
constexpr BiosKey bios_f1 = 0x3B00;
constexpr BiosKey bios_home = 0x4700;
constexpr BiosKey bios_up = 0x4800;
constexpr BiosKey bios_page_up = 0x4900;
constexpr BiosKey bios_left = 0x4B00;
constexpr BiosKey bios_right = 0x4D00;
constexpr BiosKey bios_end = 0x4F00;
constexpr BiosKey bios_down = 0x5000;
constexpr BiosKey bios_page_down = 0x5100;
constexpr BiosKey bios_insert = 0x5200;
constexpr BiosKey bios_delete = 0x5300;
constexpr BiosKey bios_ctrl_left = 0x7300;
constexpr BiosKey bios_ctrl_right = 0x7400;
constexpr BiosKey bios_ctrl_end = 0x7500;
constexpr BiosKey bios_ctrl_page_down = 0x7600;
constexpr BiosKey bios_ctrl_home = 0x7700;
constexpr BiosKey bios_ctrl_page_up = 0x8400;

/// The next key, left in the buffer. Cheap enough to ask after every record; never hands over a key of a script.
std::optional<BiosKey> peek_key();

/// Takes the next key, waiting without a time limit if there is none.
BiosKey read_key();

/// The BIOS shift flags. A terminal tells only of Ins, which toggles bit 7 when it is read.
std::uint8_t shift_flags();

/// One wait for a key or the mouse by a caller that polls:
///
///     for (InputWait wait; !ready(); wait.idle())
///         run_background_tasks();
class InputWait {
public:
    InputWait() = default;
    explicit InputWait(std::int32_t limit_in_hundredths);

    /// Returns at once for some rounds, so that input can work its way through the caller's queues, and then sleeps
    /// until there is more. A wait without a limit gets the next key of a script, and ends the program when no key can
    /// ever come. A timed wait is false when it is over: when a script has a next key, which it leaves for the next
    /// wait without a limit to take, or else when the time is up, which is at once when standard output is not a
    /// terminal.
    bool idle();

    /// Whether a timed wait ended because a script has a key for the next wait without a limit.
    bool found_script_key() const { return found_script_key_; }

private:
    std::optional<std::int64_t> deadline_;
    bool found_script_key_ = false;
    std::uint64_t inputs_seen_ = 0;
    int quiet_rounds_ = 0;
};

/// A line of standard input for a console tool, edited and echoed by the terminal; nothing at the end of the input.
std::optional<std::string> read_input_line();

} // namespace quastell::platform
