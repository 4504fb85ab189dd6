// Where a printer's bytes go: the plot file, a parallel port or a serial port.
#pragma once

#include "plotout/device/plot_console.h"
#include "plotout/device/plot_device.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quastell::plotout {

/// Ports 1 to 3 are LPT1-3, and 4 to 6 are COM1-3.
constexpr bool is_serial_port(int port) {
    return port >= 4 && port <= 6;
}

/// Which one of its kind a port is, from 0.
constexpr int port_index(int port) {
    return (port % 3 + 5) % 3;
}

struct port_settings {
    bool to_file = true;
    int port = 0;
    std::uint8_t serial_parameters = 0xE3; ///< as COMINIT takes them: 9600 baud, no parity, 1 stop bit, 8 data bits

    /// Takes the setup file's printer port at start-up; 0 means a file. `prt_port` changes the choice later.
    void prt_set_port(int number) {
        port = number;
        to_file = number == 0;
    }

    /// Each takes the value of a command-line option. False, and no change, when it is not one of those shown.
    bool set_baud(std::string_view value);      ///< 110, 150, 300, 600, 1200, 2400, 4800, 9600
    bool set_parity(std::string_view value);    ///< E, N, O
    bool set_stop_bits(std::string_view value); ///< 1, 2
    bool set_data_bits(std::string_view value); ///< 7, 8
};

class PrinterPort {
public:
    port_settings settings;

    PrinterPort(plot_device& device, PlotConsole& console) : device_(device), console_(console) {}

    /// False when the user gave up, and when the port failed, which is also a `device_error`.
    /// Nothing goes to a port while there is a device error.
    bool port_send(std::span<const std::uint8_t> bytes);

private:
    bool com_send(std::span<const std::uint8_t> bytes);
    bool lpt_send(std::span<const std::uint8_t> bytes);
    bool lpt_await_turn();
    bool lpt_wait_ready(int status);
    bool fail_to_send();
    bool fail();

    plot_device& device_;
    PlotConsole& console_;
    std::optional<int> current_printer_;
};

} // namespace quastell::plotout
