// The narrow interface under the DOS and BIOS services: the host, or a scripted machine in tests.
// Only the platform layer itself uses it.
#pragma once

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/process.h"
#include "platform/screen.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::platform {

namespace mouse_button {
constexpr std::uint8_t left = 1;
constexpr std::uint8_t right = 2;
constexpr std::uint8_t middle = 4;
} // namespace mouse_button

/// The buttons held and the motion since the report before, in the mouse's own steps; down is positive.
struct MouseReport {
    std::uint8_t buttons = 0;
    int right = 0;
    int down = 0;

    bool operator==(const MouseReport&) const = default;
};

/// What the user has done and the program has not yet read.
struct Input {
    std::deque<BiosKey> keys;
    std::deque<MouseReport> mouse;
};

enum class PortState { ready, busy, paper_out, failed, absent };

class PortDevice {
public:
    virtual ~PortDevice() = default;

    virtual PortState state() = 0;
    /// Waits until the device has taken the byte; false when it never will.
    virtual bool send(std::uint8_t byte) = 0;
    virtual std::optional<std::uint8_t> receive() = 0;
    /// Sets a serial line up from the BIOS parameter byte.
    virtual void configure(std::uint8_t parameters) = 0;
};

/// The steps of file work that can fail on a sound name. Only files open for writing count as closed.
enum class DiskStep { create, read, write, sync, close, rename };

class Machine {
public:
    virtual ~Machine() = default;

    virtual std::optional<std::string> environment(std::string_view name) = 0;
    virtual std::string shipped_directory() = 0;
    virtual std::size_t dos_memory_size() = 0;

    /// Asked before each step; an error other than `none` is the step's result.
    virtual DosError disk_fault(DiskStep step, std::size_t bytes) = 0;
    virtual DiskSpace disk_space(const std::string& host_directory) = 0;

    virtual DateTime now() = 0;
    /// A steady count of milliseconds that costs no system call.
    virtual std::int64_t milliseconds() = 0;
    virtual void sleep(std::int64_t milliseconds) = 0;

    /// Whether standard output is a terminal.
    virtual bool is_watched() = 0;
    virtual std::uint8_t video_mode() = 0;
    virtual void show(const Screen& screen) = 0;
    /// Gives the terminal back as the program found it.
    virtual void release_screen() = 0;
    virtual void sound(std::uint16_t timer_divisor) = 0;
    /// Whether a full-screen program's transcript is written while it runs, rather than its last words at the end.
    virtual bool transcribes_as_it_goes() = 0;
    virtual void write_output(std::string_view utf8) = 0;
    virtual void write_error(std::string_view utf8) = 0;

    /// The next bytes of redirected standard input; none at its end, or when it is a terminal. With a time limit,
    /// also none when nothing has come within it.
    virtual std::string read_script(std::optional<std::int64_t> milliseconds) = 0;
    virtual std::optional<std::string> read_terminal_line() = 0;
    /// Adds what has arrived. Cheap most of the time.
    virtual void poll_input(Input& input) = 0;
    /// Sleeps until something happens or the time is up. False when there is no keyboard to wait for.
    virtual bool wait_for_input(Input& input, std::optional<std::int64_t> milliseconds) = 0;
    virtual bool has_mouse() = 0;
    virtual void enable_mouse() = 0;
    virtual void ignore_break(bool ignore) = 0;

    /// The name is one of LPT1-3 and COM1-3.
    virtual std::unique_ptr<PortDevice> open_port(const std::string& name) = 0;
};

/// The machine that the program runs on.
Machine& machine();

/// Makes a machine the current one; null leaves none.
void use_machine(Machine* machine);

/// Runs a program from a fresh state to its last words on the current machine, and gives its exit code.
int run_process(Display display, const std::function<int()>& program);

/// Destroys all per-process state.
void end_process();

} // namespace quastell::platform
