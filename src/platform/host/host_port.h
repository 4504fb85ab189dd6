// A parallel or serial port of the host: a device, a FIFO or a plain file.
#pragma once

#include "platform/machine.h"

#include <string>

namespace quastell::platform::host {

class HostPort final : public PortDevice {
public:
    /// A file that the user names is made, or emptied, when the port is first used; a default device never is.
    HostPort(std::string path, bool named_by_user) : path_(std::move(path)), may_create_(named_by_user) {}
    HostPort(const HostPort&) = delete;
    HostPort& operator=(const HostPort&) = delete;
    ~HostPort() override;

    PortState state() override;
    bool send(std::uint8_t byte) override;
    std::optional<std::uint8_t> receive() override;
    void configure(std::uint8_t parameters) override;

private:
    PortState connect(bool wait_for_reader);

    std::string path_;
    bool may_create_;
    int descriptor_ = -1;
    bool is_plain_file_ = false;
    bool is_serial_line_ = false;
    bool is_printer_ = false;
    bool has_failed_ = false;
    std::optional<std::uint8_t> parameters_;
};

} // namespace quastell::platform::host
