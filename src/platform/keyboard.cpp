#include "platform/keyboard.h"

#include "platform/console.h"
#include "platform/detail/calendar.h"
#include "platform/detail/key_script.h"
#include "platform/detail/session.h"
#include "platform/services/services.h"

#include <algorithm>
#include <utility>

namespace quastell::platform {
namespace {

/// More than a full event queue takes to drain at one event a round.
constexpr int settling_rounds = 48;
constexpr std::uint8_t insert_flag = 0x80;

/// The keys of redirected standard input, read no sooner than they are wanted.
class Typist {
public:
    /// Whether the script has a next key, or brings one by the time on the steady clock. It stays here until taken.
    bool has_next_key(std::int64_t deadline) {
        if (!waiting_key_)
            waiting_key_ = complete_key(deadline);
        return waiting_key_.has_value();
    }

    std::optional<BiosKey> next_key() {
        if (waiting_key_)
            return std::exchange(waiting_key_, std::nullopt);
        return complete_key(std::nullopt);
    }

private:
    /// A key of several bytes may come in pieces; all of them must come by the deadline.
    std::optional<BiosKey> complete_key(std::optional<std::int64_t> deadline) {
        while (has_bytes(deadline))
            if (const std::optional<BiosKey> key = script_.take(bytes_[position_++]))
                return key;
        return std::nullopt;
    }

    bool has_bytes(std::optional<std::int64_t> deadline) {
        if (position_ == bytes_.size()) {
            const auto left = [&] { return std::max<std::int64_t>(*deadline - machine().milliseconds(), 0); };
            bytes_ = machine().read_script(deadline ? std::optional(left()) : std::nullopt);
            position_ = 0;
        }
        return !bytes_.empty();
    }

    detail::KeyScript script_;
    std::string bytes_;
    std::size_t position_ = 0;
    std::optional<BiosKey> waiting_key_;
};

struct Keyboard {
    Input input;
    Typist typist;
    std::uint64_t inputs_taken = 0;
    std::uint8_t shift_flags = 0;
};

PerProcess<Keyboard, Layer::platform> keyboard;

template <typename Item>
Item take_first(std::deque<Item>& queue) {
    const Item first = queue.front();
    queue.pop_front();
    ++keyboard->inputs_taken;
    return first;
}

void wait_without_limit() {
    detail::show_screen();
    if (const std::optional<BiosKey> key = keyboard->typist.next_key()) {
        keyboard->input.keys.push_back(*key);
    } else if (!machine().wait_for_input(keyboard->input, std::nullopt)) {
        write_standard_error("The program waits for a key, but its input has ended and there is no terminal.\n");
        throw ProgramExit{1};
    }
    detail::postpone_screen();
}

/// What a timed wait has left; nothing when nobody watches, for whom pauses take no time.
std::int64_t time_left(std::int64_t deadline) {
    return machine().is_watched() ? std::max<std::int64_t>(deadline - machine().milliseconds(), 0) : 0;
}

/// Whether the script brings a key within what the wait has left. A pipe whose writer is still at work may bring none
/// in that time, and the wait is then over as if no key had been typed.
bool script_key_comes(std::int64_t deadline) {
    const std::int64_t left = time_left(deadline);
    if (left > 0)
        detail::show_screen();
    const bool comes = keyboard->typist.has_next_key(machine().milliseconds() + left);
    if (left > 0)
        detail::postpone_screen();
    return comes;
}

bool wait_until(std::int64_t deadline) {
    const std::int64_t left = time_left(deadline);
    if (left <= 0)
        return false;
    detail::show_screen();
    if (!machine().wait_for_input(keyboard->input, left))
        machine().sleep(left);
    detail::postpone_screen();
    return true;
}

} // namespace

std::optional<BiosKey> peek_key() {
    Input& input = keyboard->input;
    machine().poll_input(input);
    detail::show_screen_if_due();
    return input.keys.empty() ? std::nullopt : std::optional(input.keys.front());
}

BiosKey read_key() {
    while (!peek_key())
        wait_without_limit();
    const BiosKey key = take_first(keyboard->input.keys);
    if (key == bios_insert)
        keyboard->shift_flags ^= insert_flag;
    detail::note_user_answer();
    return key;
}

std::uint8_t shift_flags() {
    return keyboard->shift_flags;
}

InputWait::InputWait(std::int32_t limit_in_hundredths)
    : deadline_(machine().milliseconds() + std::max(limit_in_hundredths, 0) * detail::milliseconds_per_hundredth) {}

bool InputWait::idle() {
    if (inputs_seen_ != keyboard->inputs_taken) {
        inputs_seen_ = keyboard->inputs_taken;
        quiet_rounds_ = 0;
    }
    if (++quiet_rounds_ < settling_rounds)
        return true;
    quiet_rounds_ = 0;
    if (!deadline_) {
        wait_without_limit();
        return true;
    }
    // The key stays with the typist, so that no flush or poll for Esc before the next wait without a limit can take it.
    if (script_key_comes(*deadline_)) {
        found_script_key_ = true;
        return false;
    }
    return wait_until(*deadline_);
}

std::optional<std::string> read_input_line() {
    std::optional<BiosKey> key = keyboard->typist.next_key();
    if (!key)
        return machine().read_terminal_line();
    std::string line;
    for (; key && *key != bios_enter; key = keyboard->typist.next_key())
        line += static_cast<char>(low_half(*key));
    return line;
}

std::optional<MouseReport> detail::take_mouse_report() {
    Input& input = keyboard->input;
    machine().poll_input(input);
    if (input.mouse.empty())
        return std::nullopt;
    const MouseReport report = take_first(input.mouse);
    if (report.buttons != 0)
        note_user_answer();
    return report;
}

Flags services::keyboard_service(REGSET& registers) {
    enum Function { read = 0, peek = 1, read_shift_flags = 2 };
    switch (high_half(registers.ax)) {
    case read:
        registers.ax = read_key();
        return {};
    case peek: {
        const std::optional<BiosKey> key = peek_key();
        registers.ax = key.value_or(registers.ax);
        return {.zero = !key};
    }
    case read_shift_flags:
        set_low_half(registers.ax, shift_flags());
        return {};
    default:
        return {};
    }
}

} // namespace quastell::platform
