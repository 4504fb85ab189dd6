// Fatal conditions: raising an error code, trapping it, and ending the program.
// Every way out is an exception, so destructors run; none of these may be called from a destructor.
#pragma once

#include "foundation/support/core/function_ref.h"

#include <functional>
#include <optional>
#include <string_view>

namespace quastell {

/// The codes that the libraries raise. A program may raise codes of its own.
constexpr int error_bad_object = -257;
constexpr int error_out_of_memory = -258;
constexpr int error_short_write = -321;

/// What `SYLONGJMP` throws. Programs catch it with `SYPUSHJMP`.
struct RaisedError {
    int code;
};

/// Makes the code the system error code and hands it to the newest trap.
[[noreturn]] void SYLONGJMP(int code);

/// Clears the system error code and runs the work under a new trap. Gives the code that ended the work, or nothing
/// when it returned; either way the trap is gone. Exhaustion of the host's heap arrives as `error_out_of_memory`.
///
///     if (const auto code = SYPUSHJMP([&] { convert_files(); }))
///         fatal_exit(1, text_for(*code));
[[nodiscard]] std::optional<int> SYPUSHJMP(FunctionRef<void()> work);

/// Drops the newest trap before its work has returned, so that codes pass it by. Does nothing without a trap.
void SYPOPJMP();

/// Like a trap, but outside their list: it leaves the system error code alone, and `SYPOPJMP` cannot drop it.
std::optional<int> catch_raised(FunctionRef<void()> work);

/// The system error code: the last code raised, 0 when none.
int SYERR();
void SYERRSET(int code);
void SYERRRSET();

/// Ends the program with the low 8 bits of the code. No trap stops it.
[[noreturn]] void SYEXIT(int code);

/// The end of a code that no trap took: calls the hooks, writes "Untrapped error : SyLongJmp (code)" and exits.
[[noreturn]] void exit_untrapped(int code);

/// The hooks of `exit_untrapped`; an empty one removes. The window hook, then the debugger hook, runs once before
/// the message. The message hook may write more text behind the code.
void _SYWNDJMPSET(std::function<void()> hook);
void _SYDBJMPSET(std::function<void()> hook);
void _SYJMPMSGS(std::function<void(int code)> hook);

constexpr int abnormal_exit_code = 3;

/// Writes the text to standard error and ends the program with `abnormal_exit_code`.
[[noreturn]] void exit_abnormally(std::string_view text);

/// Ends the program abnormally with "Assertion failed: condition, file module, line n".
[[noreturn]] void assertion_failed(std::string_view condition, std::string_view module, int line);

/// Guards against a caller's mistake, never against bad input. The line is the caller's unless given.
inline void assert_that(bool satisfied, std::string_view condition, std::string_view module,
                        int line = __builtin_LINE()) {
    if (!satisfied) [[unlikely]]
        assertion_failed(condition, module, line);
}

} // namespace quastell
