#include "foundation/support/keyboard/keyboard.h"

#include "foundation/support/keyboard/hook.h"
#include "platform/keyboard.h"
#include "platform/process.h"

#include <algorithm>
#include <utility>

namespace quastell {
namespace {

constexpr KBCODE key_end_of_input = key_ctrl('Z');

struct Stages {
    Hook<KBCODE()> read{KBSTDNEC};
    Hook<bool()> ready{[] { return has_unget_key() || KBDOSHIT(); }};
    Hook<std::optional<KBCODE>()> peek{KBBIOSPEEK};
    KeySource* source = nullptr;
    Hook<KBCODE(KBCODE)> preprocessor;
    Hook<KBCODE(KBCODE)> window_hook;
};

platform::PerProcess<Stages> stages;

bool source_is_ready() {
    return stages->source != nullptr && stages->source->ready();
}

KBCODE take_key() {
    const KBCODE key = stages->source != nullptr ? stages->source->read() : no_key;
    return key == no_key && stages->ready() ? stages->read() : key;
}

KBCODE filtered(KBCODE key) {
    if (stages->preprocessor)
        key = stages->preprocessor(key);
    if (key != no_key && stages->window_hook)
        key = stages->window_hook(key);
    return key;
}

} // namespace

KBCODE KBNEC() {
    for (;;) {
        _KBBGD([] { return stages->ready() || source_is_ready(); });
        if (const KBCODE key = filtered(take_key()); key != no_key)
            return key;
    }
}

bool KBRDY() {
    _KBBGDALL();
    return source_is_ready() || stages->ready();
}

std::optional<KBCODE> KBPEEK() {
    _KBBGDALL();
    if (stages->source != nullptr)
        if (const std::optional<KBCODE> key = stages->source->peek())
            return key;
    return stages->peek();
}

bool KBRDYTMO(int hundredths) {
    platform::InputWait wait(std::max(hundredths, 0));
    while (!KBRDY())
        if (!wait.idle())
            return wait.found_script_key();
    return true;
}

std::optional<KBCODE> KBNECTMO(int hundredths) {
    if (!KBRDYTMO(hundredths))
        return std::nullopt;
    return KBNEC();
}

KBCODE KBSTDNEC() {
    if (has_unget_key())
        return KBBIOSNEC();
    while (KBDOSHIT()) {
        const KBCODE key = KBDOSNEC();
        if (key == key_end_of_input)
            break;
        if (key != key_line_feed)
            return key;
    }
    KBSETNEC({.read = KBBIOSNEC, .ready = KBBIOSHIT, .peek = KBBIOSPEEK});
    _KBBGD([] { return KBBIOSHIT(); });
    return KBBIOSNEC();
}

void KBSETNEC(KeyRoutines routines) {
    stages->read.install(std::move(routines.read));
    stages->ready.install(std::move(routines.ready));
    stages->peek.install(std::move(routines.peek));
}

KeySource* KBSETINP(KeySource* source) {
    return std::exchange(stages->source, source);
}

KeyFilter KBPREPRC(KeyFilter preprocessor) {
    return stages->preprocessor.install(std::move(preprocessor));
}

void _KBSETWND(KeyFilter hook) {
    stages->window_hook.install(std::move(hook));
}

} // namespace quastell
