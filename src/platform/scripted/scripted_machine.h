// The machine that tests run on: scripted keys, a screen to look at, a clock that moves only when the program waits,
// ports that record, and a disk that fails on request.
#pragma once

#include "platform/machine.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

namespace quastell::platform {

/// What is plugged into a port of the scripted machine.
struct ScriptedPort {
    PortState state = PortState::ready;
    std::deque<PortState> next_states; ///< answers to the coming status polls, before `state` holds
    std::size_t capacity = SIZE_MAX;   ///< the port fails once it has taken this many bytes
    std::string sent;
    std::string to_receive;
    std::optional<std::uint8_t> parameters;
};

/// While one lives it is the current machine, all per-process state is fresh, and the current directory is an empty
/// temporary one. Library calls work on it directly; `run` runs a whole program. Declare it before whatever uses it.
class ScriptedMachine final : public Machine {
public:
    /// The shipped files are those of the build tree.
    ScriptedMachine();
    ~ScriptedMachine() override;

    /// Runs a program from a fresh state and gives its exit code. Files, scripts and ports carry over.
    int run(Program program, const Arguments& arguments = {}, Display display = Display::lines);
    int run(const std::function<int()>& program, Display display = Display::lines);

    // The user acts one step at a time, whenever the program waits without a time limit. When no step is left, such a
    // wait throws `ProgramExit{1}`.

    /// Keys as in a key script: '\r' or '\n' is Enter, '\x1b' is Esc, a NUL and a scan code is an extended key.
    ScriptedMachine& type(std::string_view keys);
    ScriptedMachine& type(std::initializer_list<BiosKey> keys);
    ScriptedMachine& click(std::uint8_t button);
    ScriptedMachine& move_mouse(int right, int down);
    /// Runs when the program has dealt with the steps before, for instance to look at the screen.
    ScriptedMachine& then(std::function<void()> look);
    bool script_finished() const { return steps_.empty(); }

    /// Keys that arrive all at once, whether or not the program waits, after that many polls of the keyboard.
    void press(std::string_view keys, int after_polls = 0);
    void press(std::initializer_list<BiosKey> keys, int after_polls = 0);
    void redirect_input(std::string bytes) { script_ = std::move(bytes); }

    /// The screen now, or as the last program that was run left it.
    const Screen& screen() const;
    Cell cell(int row, int column) const;
    /// In UTF-8, without trailing blanks.
    std::string row_text(int row) const;
    std::string screen_text() const;
    /// The transcript so far, with '\n' line ends.
    const std::string& output() const { return output_; }
    const std::string& errors() const { return errors_; }
    void clear_output() { output_.clear(); }
    /// The timer divisors of the tones sounded.
    const std::vector<std::uint16_t>& tones() const { return tones_; }

    /// The host path of the directory that the machine starts in; the names below are relative to it.
    const std::string& directory() const { return directory_; }
    /// Makes the directories on the way.
    void write_file(const std::string& name, std::string_view bytes) const;
    /// Throws when the file is missing.
    std::string read_file(const std::string& name) const;
    bool has_file(const std::string& name) const;
    /// Every file in and below the directory, sorted.
    std::vector<std::string> files() const;

    /// Lets `skipped` steps of the kind succeed, and fails the next.
    void fail(DiskStep step, int skipped = 0);
    /// Whether the step that `fail` asked for has come.
    bool has_failed() const { return failed_; }
    /// Writes use the space up and fail when they do not fit.
    void set_free_space(std::int32_t bytes) { free_space_ = bytes; }
    /// Makes a subdirectory report the free space of a disk of its own.
    void mount(const std::string& name, std::int32_t free_bytes) { mounts_[directory_ + '/' + name] = free_bytes; }

    /// The clock starts at 09:05:00 on 5 January 1992.
    void set_time(const DateTime& moment);
    void advance_clock(std::int64_t hundredths);
    /// The time that waits and pauses have taken.
    std::int64_t elapsed_hundredths() const;

    void set_environment(const std::string& name, std::string value) { environment_[name] = std::move(value); }
    void set_shipped_directory(std::string host_path) { shipped_directory_ = std::move(host_path); }
    void set_dos_memory(std::size_t bytes) { dos_memory_ = bytes; }
    /// Whether pauses and timed waits move the clock; they do unless this is switched off.
    void set_watched(bool watched) { watched_ = watched; }
    /// Set these two before the program first uses the screen or an interrupt.
    void set_video_mode(std::uint8_t mode) { video_mode_ = mode; }
    void unplug_mouse() { has_mouse_ = false; }
    bool ignores_break() const { return ignores_break_; }

    /// LPT1-3 or COM1-3.
    ScriptedPort& port(const std::string& name) { return ports_[name]; }

private:
    std::optional<std::string> environment(std::string_view name) override;
    std::string shipped_directory() override { return shipped_directory_; }
    std::size_t dos_memory_size() override { return dos_memory_; }
    DosError disk_fault(DiskStep step, std::size_t bytes) override;
    DiskSpace disk_space(const std::string& host_directory) override;
    DateTime now() override;
    std::int64_t milliseconds() override { return elapsed_; }
    void sleep(std::int64_t milliseconds) override { elapsed_ += milliseconds; }
    bool is_watched() override { return watched_; }
    std::uint8_t video_mode() override { return video_mode_; }
    void show(const Screen&) override {}
    void release_screen() override;
    void sound(std::uint16_t timer_divisor) override { tones_.push_back(timer_divisor); }
    bool transcribes_as_it_goes() override { return true; }
    void write_output(std::string_view utf8) override { output_ += utf8; }
    void write_error(std::string_view utf8) override { errors_ += utf8; }
    std::string read_script(std::optional<std::int64_t> milliseconds) override;
    std::optional<std::string> read_terminal_line() override;
    void poll_input(Input& input) override;
    bool wait_for_input(Input& input, std::optional<std::int64_t> milliseconds) override;
    bool has_mouse() override { return has_mouse_; }
    void enable_mouse() override {}
    void ignore_break(bool ignore) override { ignores_break_ = ignore; }
    std::unique_ptr<PortDevice> open_port(const std::string& name) override;

    struct Burst {
        std::vector<BiosKey> keys;
        int polls_left;
    };
    struct Fault {
        DiskStep step;
        int steps_left;
    };

    std::string directory_;
    std::string previous_directory_;
    std::string shipped_directory_;
    std::map<std::string, std::string, std::less<>> environment_;
    std::size_t dos_memory_ = std::size_t{16} << 20;

    std::optional<Fault> fault_;
    bool failed_ = false;
    std::int32_t free_space_ = INT32_MAX;
    std::map<std::string, std::int32_t> mounts_;

    std::int64_t clock_origin_ = 0;
    std::int64_t elapsed_ = 0;

    std::deque<std::function<void(Input&)>> steps_;
    std::deque<Burst> bursts_;
    std::string script_;
    bool has_mouse_ = true;
    bool ignores_break_ = false;

    bool watched_ = true;
    std::uint8_t video_mode_ = colour_text_mode;
    std::optional<Screen> last_screen_;
    std::string output_;
    std::string errors_;
    std::vector<std::uint16_t> tones_;
    std::map<std::string, ScriptedPort> ports_;
};

} // namespace quastell::platform
