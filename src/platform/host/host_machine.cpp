// The machine that the programs really run on, and their way onto it.
#include "platform/detail/calendar.h"
#include "platform/detail/host_paths.h"
#include "platform/host/host_port.h"
#include "platform/host/streams.h"
#include "platform/host/terminal.h"
#include "platform/machine.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace quastell::platform {
namespace {

constexpr std::size_t dos_memory = std::size_t{16} << 20;
constexpr std::int64_t disk_space_lifetime = 250;
constexpr std::size_t script_chunk = 4096;
/// How long a busy program's lines are gathered before a reader gets to see them.
constexpr std::int64_t output_interval = 40;
constexpr int internal_error_exit_code = 3;

std::int32_t capped_bytes(std::uint64_t blocks, std::uint64_t block_size) {
    const std::uint64_t most = INT32_MAX;
    return static_cast<std::int32_t>(std::min(std::min(blocks, most) * std::min(block_size, most), most));
}

/// A file system that does not tell its size is not full; its writes will tell.
DiskSpace measure_disk(const std::string& directory) {
    struct statvfs disk{};
    if (statvfs(directory.c_str(), &disk) != 0 || disk.f_blocks == 0)
        return {.total = INT32_MAX, .free = INT32_MAX};
    return {.total = capped_bytes(disk.f_blocks, disk.f_frsize),
            .free = capped_bytes(geteuid() == 0 ? disk.f_bfree : disk.f_bavail, disk.f_frsize)};
}

/// A file opened on the number of a closed standard stream would get the program's messages written into it.
void occupy_standard_streams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream)
        if (fcntl(stream, F_GETFD) < 0 && open("/dev/null", O_RDWR) != stream)
            std::_Exit(EXIT_FAILURE);
}

class HostMachine final : public Machine {
public:
    HostMachine() { use_machine(this); }
    HostMachine(const HostMachine&) = delete;
    HostMachine& operator=(const HostMachine&) = delete;
    ~HostMachine() override { use_machine(nullptr); }

    /// Gives the exit code, which tells of output that was lost. A reader that has closed its pipe has had all it
    /// wants.
    int finish(int exit_code) {
        host::flush_output();
        const int error = host::output_error();
        if (error == 0 || error == EPIPE)
            return exit_code;
        write_error(std::string("Standard output could not be written: ") + std::strerror(error) + ".\n");
        return exit_code != 0 ? exit_code : EXIT_FAILURE;
    }

    std::optional<std::string> environment(std::string_view name) override {
        const char* value = std::getenv(std::string(name).c_str());
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }

    std::string shipped_directory() override {
        std::string program(PATH_MAX, '\0');
        program.resize(std::max<ssize_t>(readlink("/proc/self/exe", program.data(), program.size()), 0));
        return detail::parent_of(program) + "../share/quastell";
    }

    std::size_t dos_memory_size() override { return dos_memory; }

    DosError disk_fault(DiskStep /*step*/, std::size_t /*bytes*/) override { return DosError::none; }

    DiskSpace disk_space(const std::string& directory) override {
        if (milliseconds() >= disk_.expiry || directory != disk_.directory)
            disk_ = {directory, measure_disk(directory), milliseconds() + disk_space_lifetime};
        return disk_.space;
    }

    DateTime now() override {
        std::timespec time{};
        std::timespec_get(&time, TIME_UTC);
        return detail::to_local(time);
    }

    std::int64_t milliseconds() override { return host::steady_milliseconds(); }
    void sleep(std::int64_t milliseconds) override {
        host::flush_output();
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    bool is_watched() override { return terminal_.is_output(); }
    std::uint8_t video_mode() override { return colour_text_mode; }
    void show(const Screen& screen) override { terminal_.show(screen); }
    void release_screen() override { terminal_.release(); }

    void sound(std::uint16_t /*timer_divisor*/) override {
        if (is_watched())
            write_output("\a");
    }

    bool transcribes_as_it_goes() override { return !is_watched(); }

    void write_output(std::string_view utf8) override {
        host::gather_output(utf8);
        flush_output_if_due();
    }

    void write_error(std::string_view utf8) override {
        terminal_.release();
        host::flush_output();
        host::write_all(STDERR_FILENO, utf8);
    }

    std::string read_script(std::optional<std::int64_t> milliseconds) override {
        host::flush_output();
        if (terminal_.is_input())
            return {};
        if (milliseconds &&
            !host::has_input_within(STDIN_FILENO, static_cast<int>(std::min<std::int64_t>(*milliseconds, INT_MAX))))
            return {};
        std::string bytes(script_chunk, '\0');
        bytes.resize(host::read_some(STDIN_FILENO, bytes));
        return bytes;
    }

    std::optional<std::string> read_terminal_line() override {
        host::flush_output();
        return terminal_.read_line();
    }

    void poll_input(Input& input) override {
        flush_output_if_due();
        terminal_.poll(input);
    }

    bool wait_for_input(Input& input, std::optional<std::int64_t> milliseconds) override {
        host::flush_output();
        return terminal_.wait(input, milliseconds);
    }

    bool has_mouse() override { return true; }
    void enable_mouse() override { terminal_.enable_mouse(); }
    void ignore_break(bool ignore) override { terminal_.ignore_break(ignore); }

    std::unique_ptr<PortDevice> open_port(const std::string& name) override {
        host::flush_output();
        if (const std::optional<std::string> path = environment(name); path && !path->empty())
            return std::make_unique<host::HostPort>(*path, true);
        const std::string device = name.starts_with("LPT") ? "/dev/lp" : "/dev/ttyS";
        return std::make_unique<host::HostPort>(device + static_cast<char>(name.back() - 1), false);
    }

private:
    struct MeasuredDisk {
        std::string directory;
        DiskSpace space;
        std::int64_t expiry = 0;
    };

    void flush_output_if_due() {
        if (!is_watched() && milliseconds() < next_flush_)
            return;
        host::flush_output();
        next_flush_ = milliseconds() + output_interval;
    }

    host::Terminal terminal_;
    MeasuredDisk disk_;
    std::int64_t next_flush_ = 0;
};

/// An exception that nothing expects would abort the program without its destructors, and its message would vanish
/// with the alternate screen.
int run_and_report(Display display, Program program, const Arguments& arguments) {
    std::string report;
    const int exit_code = run_process(display, [&] {
        try {
            return program(arguments);
        } catch (const std::exception& error) {
            report = std::string("Internal error: ") + error.what() + '\n';
            return internal_error_exit_code;
        }
    });
    machine().write_error(report);
    return exit_code;
}

} // namespace

int run_program(int argc, char** argv, Display display, Program program) {
    occupy_standard_streams();
    HostMachine host;
    Arguments arguments;
    for (int index = 1; index < argc; ++index)
        arguments.push_back(detail::dos_argument(argv[index]));
    return host.finish(run_and_report(display, program, arguments));
}

} // namespace quastell::platform
