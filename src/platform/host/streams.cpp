#include "platform/host/streams.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>

#include <poll.h>
#include <unistd.h>

namespace quastell::platform::host {
namespace {

/// Standard output on its way, where signal handlers can reach it.
struct Gathered {
    std::array<char, PIPE_BUF> bytes{}; ///< a pipe that has any room takes this much at once
    std::atomic<std::size_t> count = 0;
    std::atomic<int> error = 0;
};

Gathered gathered;

bool becomes_ready(int descriptor, short event, int milliseconds) {
    pollfd stream = {.fd = descriptor, .events = event};
    return poll(&stream, 1, milliseconds) > 0;
}

/// Whether a call that has just failed is worth another try, after waiting for the stream if need be.
bool may_retry(int descriptor, short event) {
    constexpr int for_ever = -1;
    if (errno != EAGAIN)
        return errno == EINTR;
    becomes_ready(descriptor, event, for_ever);
    return true;
}

} // namespace

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(descriptor, bytes.data(), bytes.size());
        if (count > 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (count == 0 || !may_retry(descriptor, POLLOUT))
            return false;
    }
    return true;
}

std::size_t read_some(int descriptor, std::span<char> buffer) {
    for (;;) {
        if (const ssize_t count = read(descriptor, buffer.data(), buffer.size()); count >= 0)
            return static_cast<std::size_t>(count);
        if (!may_retry(descriptor, POLLIN))
            return 0;
    }
}

bool has_input_within(int descriptor, int milliseconds) {
    return becomes_ready(descriptor, POLLIN, milliseconds);
}

void gather_output(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::span<char> room = std::span(gathered.bytes).subspan(gathered.count);
        const std::size_t taken = bytes.copy(room.data(), room.size());
        bytes.remove_prefix(taken);
        gathered.count += taken;
        if (taken == room.size())
            flush_output();
    }
}

void flush_output() {
    if (!write_all(STDOUT_FILENO, {gathered.bytes.data(), gathered.count.exchange(0)}))
        gathered.error = errno;
}

void flush_output_without_waiting() {
    if (becomes_ready(STDOUT_FILENO, POLLOUT, 0))
        flush_output();
}

int output_error() {
    return gathered.error;
}

} // namespace quastell::platform::host
