/*
 * Implements a machine whose input, clock, disk faults and ports are prepared by the caller and
 * whose effects are kept to be looked at. The caller queues steps and bursts or sets fields, and
 * the overrides consume them when the platform asks. A wait without a time limit takes one step,
 * while a poll counts down the first burst. The constructor moves into a new temporary directory
 * and installs the machine; the destructor ends the process before it undoes both.
 */
#include "platform/scripted/scripted_machine.h"

#include "platform/detail/calendar.h"
#include "platform/detail/code_page.h"
#include "platform/detail/key_script.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace quastell::platform {
namespace {

namespace fs = std::filesystem;

constexpr DateTime starting_time = {.year = 1992, .month = 1, .day = 5, .hour = 9, .minute = 5};

// Holds only a reference to the ScriptedPort, so what was sent or is still to be received outlasts
// the device and is there when the port is opened again. The entry must outlive the device; a
// std::map keeps its elements in place when others are added.
class RecordingPort final : public PortDevice {
public:
    explicit RecordingPort(ScriptedPort& port) : port_(port) {}

    PortState state() override {
        if (port_.next_states.empty())
            return port_.state;
        const PortState next = port_.next_states.front();
        port_.next_states.pop_front();
        return next;
    }

    bool send(std::uint8_t byte) override {
        // Checked before the byte is added: with a capacity of 3, the fourth byte is refused, and
        // the port stays failed until its state is set again. Queued next_states play no part in
        // sending.
        if (port_.sent.size() >= port_.capacity)
            port_.state = PortState::failed;
        if (port_.state == PortState::failed || port_.state == PortState::absent)
            return false;
        port_.sent += static_cast<char>(byte);
        return true;
    }

    std::optional<std::uint8_t> receive() override {
        if (port_.to_receive.empty())
            return std::nullopt;
        const auto byte = static_cast<std::uint8_t>(port_.to_receive.front());
        port_.to_receive.erase(0, 1);
        return byte;
    }

    void configure(std::uint8_t parameters) override { port_.parameters = parameters; }

private:
    ScriptedPort& port_;
};

std::string make_temporary_directory() {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, which then
    // holds the real name.
    std::string path = fs::canonical(fs::temp_directory_path()) / "quastell-XXXXXX";
    if (mkdtemp(path.data()) == nullptr)
        throw std::runtime_error("cannot make " + path);
    return path;
}

std::vector<BiosKey> keys_of(std::string_view bytes) {
    std::vector<BiosKey> keys;
    detail::KeyScript script;
    // A byte need not complete a key: the NUL that opens an extended key yields nothing until its
    // scan code follows.
    for (const char byte : bytes)
        if (const std::optional<BiosKey> key = script.take(byte))
            keys.push_back(*key);
    return keys;
}

DosError error_of(DiskStep step) {
    if (step == DiskStep::create || step == DiskStep::rename)
        return DosError::access_denied;
    return step == DiskStep::read ? DosError::read_fault : DosError::write_fault;
}

} // namespace

ScriptedMachine::ScriptedMachine()
    : directory_(make_temporary_directory()),
      previous_directory_(fs::current_path()),
      shipped_directory_(QUASTELL_SHIPPED_DIR) {
    // The initialisers have already stored the old current directory, which the destructor needs
    // to go back to.
    fs::current_path(directory_);
    set_time(starting_time);
    use_machine(this);
}

ScriptedMachine::~ScriptedMachine() {
    // Must come while the machine is still installed, because destructors of per-process state may
    // call machine(), which throws without one. The current directory is then left before it is
    // removed, and the error codes keep file system failures from throwing out of this destructor.
    end_process();
    use_machine(nullptr);
    std::error_code ignored;
    fs::current_path(previous_directory_, ignored);
    fs::remove_all(directory_, ignored);
}

int ScriptedMachine::run(Program program, const Arguments& arguments, Display display) {
    return run([&] { return program(arguments); }, display);
}

int ScriptedMachine::run(const std::function<int()>& program, Display display) {
    // From here until release_screen stores a copy, screen() gives the live screen, so a `then`
    // step sees the running program and not the last picture of the one before.
    last_screen_.reset();
    ignores_break_ = false;
    // An earlier program may have changed the current directory.
    fs::current_path(directory_);
    return run_process(display, program);
}

ScriptedMachine& ScriptedMachine::type(std::string_view keys) {
    // Each key becomes a step of its own, so one wait gets one key. The braces choose the
    // initializer_list overload.
    for (const BiosKey key : keys_of(keys))
        type({key});
    return *this;
}

ScriptedMachine& ScriptedMachine::type(std::initializer_list<BiosKey> keys) {
    for (const BiosKey key : keys)
        steps_.emplace_back([key](Input& input) { input.keys.push_back(key); });
    return *this;
}

ScriptedMachine& ScriptedMachine::click(std::uint8_t button) {
    // Both events belong to one step, so a single wait receives the button event and the default
    // event after it.
    steps_.emplace_back([button](Input& input) { input.mouse.insert(input.mouse.end(), {{.buttons = button}, {}}); });
    return *this;
}

ScriptedMachine& ScriptedMachine::move_mouse(int right, int down) {
    steps_.emplace_back([right, down](Input& input) { input.mouse.push_back({.right = right, .down = down}); });
    return *this;
}

ScriptedMachine& ScriptedMachine::then(std::function<void()> look) {
    // The step adds nothing to the input, so the wait that runs it succeeds without a key or mouse
    // event.
    steps_.emplace_back([look = std::move(look)](Input&) { look(); });
    return *this;
}

void ScriptedMachine::press(std::string_view keys, int after_polls) {
    bursts_.push_back({keys_of(keys), after_polls});
}

void ScriptedMachine::press(std::initializer_list<BiosKey> keys, int after_polls) {
    bursts_.push_back({keys, after_polls});
}

const Screen& ScriptedMachine::screen() const {
    return last_screen_ ? *last_screen_ : platform::screen();
}

Cell ScriptedMachine::cell(int row, int column) const {
    // A row or column outside the screen throws std::out_of_range; a negative one turns into a
    // huge index and throws too.
    return screen().rows.at(row).at(column);
}

std::string ScriptedMachine::row_text(int row) const {
    std::string text;
    for (const Cell& cell : screen().rows.at(row))
        detail::append_glyph(text, cell.character);
    // For a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, which makes the text
    // empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string ScriptedMachine::screen_text() const {
    std::string text;
    for (int row = 0; row < screen_rows; ++row)
        text += row_text(row) + '\n';
    return text;
}

void ScriptedMachine::write_file(const std::string& name, std::string_view bytes) const {
    const fs::path path = fs::path(directory_) / name;
    fs::create_directories(path.parent_path());
    // The flush makes a failure to write the buffered bytes show in the stream's state before it
    // is tested.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + name);
}

std::string ScriptedMachine::read_file(const std::string& name) const {
    const fs::path path = fs::path(directory_) / name;
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes));
    return bytes;
}

bool ScriptedMachine::has_file(const std::string& name) const {
    return fs::exists(fs::path(directory_) / name);
}

std::vector<std::string> ScriptedMachine::files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory_))
        if (!entry.is_directory())
            names.push_back(entry.path().lexically_relative(directory_));
    // Directory iteration has no fixed order, so sorting is what makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

void ScriptedMachine::fail(DiskStep step, int skipped) {
    // There is one pending fault at a time; a new request replaces one that has not come yet.
    fault_ = {step, skipped};
    failed_ = false;
}

void ScriptedMachine::set_time(const DateTime& moment) {
    // now() adds the elapsed time to the origin, so it is taken off here. The clock then reads
    // `moment` at once, while elapsed_hundredths() keeps its count.
    clock_origin_ = detail::to_hundredths(moment) - elapsed_hundredths();
}

void ScriptedMachine::advance_clock(std::int64_t hundredths) {
    elapsed_ += hundredths * detail::milliseconds_per_hundredth;
}

std::int64_t ScriptedMachine::elapsed_hundredths() const {
    return elapsed_ / detail::milliseconds_per_hundredth;
}

std::optional<std::string> ScriptedMachine::environment(std::string_view name) {
    const auto found = environment_.find(name);
    return found != environment_.end() ? std::optional(found->second) : std::nullopt;
}

DosError ScriptedMachine::disk_fault(DiskStep step, std::size_t bytes) {
    // Only steps of the requested kind count down. With `skipped` at 2, the counter passes 2 and
    // 1, and the third step finds 0 and fails. The fault is then dropped, so later steps succeed
    // again.
    if (fault_ && fault_->step == step && fault_->steps_left-- == 0) {
        fault_.reset();
        failed_ = true;
        return error_of(step);
    }
    if (step != DiskStep::write)
        return DosError::none;
    const bool fits = std::cmp_less_equal(bytes, free_space_);
    // With 100 bytes free, a write of 60 leaves 40; a further write of 50 fails and leaves 0, so
    // after that only an empty write fits.
    free_space_ = fits ? free_space_ - static_cast<std::int32_t>(bytes) : 0;
    return fits ? DosError::none : DosError::disk_full;
}

DiskSpace ScriptedMachine::disk_space(const std::string& host_directory) {
    for (const auto& [directory, free_bytes] : mounts_)
        if (std::error_code missing; fs::equivalent(directory, host_directory, missing))
            return {.total = INT32_MAX, .free = free_bytes};
    return {.total = INT32_MAX, .free = free_space_};
}

DateTime ScriptedMachine::now() {
    return detail::from_hundredths(clock_origin_ + elapsed_hundredths());
}

void ScriptedMachine::release_screen() {
    last_screen_ = platform::screen();
}

std::string ScriptedMachine::read_script(std::optional<std::int64_t> /*milliseconds*/) {
    // The whole script is handed over by the first call; later calls get an empty string until
    // input is redirected again.
    return std::exchange(script_, {});
}

std::optional<std::string> ScriptedMachine::read_terminal_line() {
    Input typed;
    // Takes steps until the newest key is Enter. Mouse events from steps on the way are dropped
    // with `typed`, and when the steps run out first, the keys taken so far are lost.
    while (typed.keys.empty() || typed.keys.back() != bios_enter)
        if (!wait_for_input(typed, std::nullopt))
            return std::nullopt;
    typed.keys.pop_back();
    std::string line;
    for (const BiosKey key : typed.keys)
        line += static_cast<char>(key);
    return line;
}

void ScriptedMachine::poll_input(Input& input) {
    // Only the first burst counts down. With after_polls at 2, two polls bring nothing and the
    // third brings all its keys; the count of the next burst starts with the poll after that.
    if (bursts_.empty() || bursts_.front().polls_left-- > 0)
        return;
    std::ranges::copy(bursts_.front().keys, std::back_inserter(input.keys));
    bursts_.pop_front();
}

bool ScriptedMachine::wait_for_input(Input& input, std::optional<std::int64_t> milliseconds) {
    if (milliseconds || steps_.empty())
        return false;
    // The step leaves the queue before it runs, because a `then` callback may itself add steps or
    // wait for input.
    const std::function<void(Input&)> step = std::move(steps_.front());
    steps_.pop_front();
    step(input);
    return true;
}

std::unique_ptr<PortDevice> ScriptedMachine::open_port(const std::string& name) {
    // Naming a port for the first time creates it with the default settings, so opening never
    // fails.
    return std::make_unique<RecordingPort>(ports_[name]);
}

} // namespace quastell::platform
