#include "foundation/support/core/errors.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/standard_output.h"
#include "platform/console.h"
#include "platform/process.h"

#include <new>
#include <utility>

namespace quastell {
namespace {

class SYJMPFRAME;

struct ErrorState {
    int code = 0;
    SYJMPFRAME* newest_trap = nullptr;
    std::function<void()> window_hook;
    std::function<void()> debugger_hook;
    std::function<void(int)> message_hook;
};
platform::PerProcess<ErrorState> state;

/// A trap's place in the list, which it holds until it is dropped or goes out of scope.
class SYJMPFRAME {
public:
    SYJMPFRAME() : older_(std::exchange(state->newest_trap, this)) {}
    SYJMPFRAME(const SYJMPFRAME&) = delete;
    SYJMPFRAME& operator=(const SYJMPFRAME&) = delete;
    ~SYJMPFRAME() { drop(); }

    bool is_newest() const { return state->newest_trap == this; }

    void drop() {
        if (is_newest())
            state->newest_trap = older_;
    }

private:
    SYJMPFRAME* older_;
};

/// Runs a hook and forgets it; a code that it raises takes the place of the one being reported.
int run_once(std::function<void()>& installed, int code) {
    const std::function<void()> hook = std::exchange(installed, nullptr);
    return hook ? catch_raised(hook).value_or(code) : code;
}

} // namespace

void SYLONGJMP(int code) {
    SYERRSET(code);
    throw RaisedError{code};
}

std::optional<int> catch_raised(FunctionRef<void()> work) {
    try {
        work();
        return std::nullopt;
    } catch (const RaisedError& error) {
        SYERRSET(error.code);
    } catch (const std::bad_alloc&) {
        SYERRSET(error_out_of_memory);
    }
    return SYERR();
}

std::optional<int> SYPUSHJMP(FunctionRef<void()> work) {
    SYERRRSET();
    SYJMPFRAME trap;
    const std::optional<int> code = catch_raised(work);
    if (code && !trap.is_newest())
        SYLONGJMP(*code);
    return code;
}

void SYPOPJMP() {
    if (state->newest_trap != nullptr)
        state->newest_trap->drop();
}

int SYERR() {
    return state->code;
}
void SYERRSET(int code) {
    state->code = code;
}
void SYERRRSET() {
    SYERRSET(0);
}

void SYEXIT(int code) {
    throw platform::ProgramExit{low_byte(code)};
}

void exit_untrapped(int code) {
    code = run_once(state->window_hook, code);
    code = run_once(state->debugger_hook, code);
    VDSPERRS("Untrapped error : SyLongJmp (");
    VDSPERRS(CVTITOA(code));
    // Whatever the message hook raises, the line is finished and the program ends.
    if (const auto hook = state->message_hook)
        catch_raised([&] { hook(code); });
    VDSPERRS(")\n\r");
    SYEXIT(code);
}

void _SYWNDJMPSET(std::function<void()> hook) {
    state->window_hook = std::move(hook);
}
void _SYDBJMPSET(std::function<void()> hook) {
    state->debugger_hook = std::move(hook);
}
void _SYJMPMSGS(std::function<void(int)> hook) {
    state->message_hook = std::move(hook);
}

void exit_abnormally(std::string_view text) {
    platform::write_standard_error(text);
    SYEXIT(abnormal_exit_code);
}

void assertion_failed(std::string_view condition, std::string_view module, int line) {
    exit_abnormally(STRFMT("Assertion failed: %s, file %s, line %d\n", condition, module, line));
}

} // namespace quastell
