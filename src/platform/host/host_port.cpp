/*
 * Opens a host path when a port is first used and moves bytes through it. Each of state, send,
 * receive and configure goes through connect first, which opens the path once and notes what kind
 * of thing it found; those notes decide what the later calls may do. A write or line setting that
 * fails is remembered, and from then on connect answers failed.
 */
#include "platform/host/host_port.h"

#include "platform/host/streams.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace quastell::platform::host {
namespace {

/// The BIOS parameter byte holds the baud rate in bits 5-7, parity in 3-4, stop bits in 2 and word length in 0-1.
void apply(std::uint8_t parameters, termios& line) {
    // For example, 0xE3 is 111 00 0 11 in binary: 9600 baud, no parity, one stop bit and 8 bits.
    constexpr speed_t speeds[] = {B110, B150, B300, B600, B1200, B2400, B4800, B9600};
    constexpr tcflag_t parities[] = {0, PARENB | PARODD, 0, PARENB};
    constexpr tcflag_t stop_bits[] = {0, CSTOPB};
    constexpr tcflag_t word_lengths[] = {CS5, CS6, CS7, CS8};
    // The tables are merged with OR, so bits left from the old setting must go first.
    line.c_cflag &= ~tcflag_t{PARENB | PARODD | CSTOPB | CSIZE};
    line.c_cflag |= parities[parameters >> 3 & 3] | stop_bits[parameters >> 2 & 1] | word_lengths[parameters & 3];
    cfsetspeed(&line, speeds[parameters >> 5]);
}

/// Bytes pass unchanged; the handshake stays as the user has set the line up.
void make_transparent(termios& line) {
    // cfmakeraw clears IXON, so it is saved here and put back afterwards.
    const tcflag_t handshake = line.c_iflag & IXON;
    cfmakeraw(&line);
    line.c_iflag |= handshake;
    line.c_cflag |= CLOCAL | CREAD;
}

} // namespace

HostPort::~HostPort() {
    if (descriptor_ >= 0)
        close(descriptor_);
}

PortState HostPort::connect(bool wait_for_reader) {
    if (descriptor_ >= 0)
        return has_failed_ ? PortState::failed : PortState::ready;
    struct stat status{};
    const bool exists = stat(path_.c_str(), &status) == 0;
    const bool is_fifo = exists && S_ISFIFO(status.st_mode);
    int flags = (exists && S_ISCHR(status.st_mode) ? O_RDWR : O_WRONLY) | O_CLOEXEC | O_NOCTTY;
    // Opening a FIFO for writing blocks until it has a reader, which only send asks for.
    flags |= (is_fifo && wait_for_reader ? 0 : O_NONBLOCK) | (may_create_ ? O_CREAT | O_TRUNC : 0);
    descriptor_ = open(path_.c_str(), flags, 0666);
    // ENXIO means that the FIFO has no reader yet. The descriptor stays negative, so the next call
    // tries again.
    if (descriptor_ < 0)
        return is_fifo && errno == ENXIO ? PortState::busy : PortState::absent;

    is_plain_file_ = !exists || S_ISREG(status.st_mode);
    int printer_lines = 0;
    // Only a printer device answers this request, so success identifies one.
    is_printer_ = S_ISCHR(status.st_mode) && ioctl(descriptor_, LPGETSTATUS, &printer_lines) == 0;
    termios line{};
    is_serial_line_ = tcgetattr(descriptor_, &line) == 0;
    if (is_serial_line_) {
        make_transparent(line);
        tcsetattr(descriptor_, TCSANOW, &line);
    }
    return PortState::ready;
}

PortState HostPort::state() {
    if (const PortState connection = connect(false); connection != PortState::ready || is_plain_file_)
        return connection;
    if (int lines = 0; is_printer_ && ioctl(descriptor_, LPGETSTATUS, &lines) == 0 && (lines & LP_POUTPA) != 0)
        return PortState::paper_out;
    pollfd device = {.fd = descriptor_, .events = POLLOUT};
    if (poll(&device, 1, 0) <= 0)
        return PortState::busy;
    return (device.revents & (POLLERR | POLLHUP)) != 0 ? PortState::failed : PortState::ready;
}

bool HostPort::send(std::uint8_t byte) {
    if (connect(true) != PortState::ready)
        return false;
    // write_all waits while the device is full, so a slow device delays the byte and does not fail
    // it.
    has_failed_ = !write_all(descriptor_, {reinterpret_cast<const char*>(&byte), 1});
    return !has_failed_;
}

std::optional<std::uint8_t> HostPort::receive() {
    std::uint8_t byte = 0;
    if (connect(false) != PortState::ready || !is_serial_line_ || read(descriptor_, &byte, 1) != 1)
        return std::nullopt;
    return byte;
}

void HostPort::configure(std::uint8_t parameters) {
    termios line{};
    if (connect(false) != PortState::ready || parameters_ == parameters || tcgetattr(descriptor_, &line) != 0)
        return;
    apply(parameters, line);
    // TCSADRAIN lets bytes already queued leave at the old speed.
    has_failed_ = tcsetattr(descriptor_, TCSADRAIN, &line) != 0;
    parameters_ = parameters;
}

} // namespace quastell::platform::host
