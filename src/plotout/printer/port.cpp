/*
 * Sends bytes to the plot file, a serial port or a parallel port, and packs the serial options
 * into the parameter byte that `COMINIT` takes. `port_send` picks the route from the settings;
 * either port is then polled before each byte goes out. A port failure ends in `fail`, which sets
 * `device_error`, and from then on `port_send` refuses bytes for a port. An abort seen while
 * polling also gives false, but does not pass through `fail`.
 */
#include "plotout/printer/port.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/system/printer.h"
#include "foundation/support/system/serial.h"
#include "foundation/support/text/ascii.h"
#include "foundation/support/text/convert.h"
#include "foundation/support/time/timer.h"

#include <initializer_list>

namespace quastell::plotout {
namespace {

constexpr int busy_time_out = 500; // hundredths of a second

/// A value of a serial option, and what it makes of that option's bits.
struct SerialChoice {
    int value;
    int bits;
};

// Replaces just the bits under `mask`: with parameters 0xE3, mask 0xE0 and value 1200, 0x03 | 0x80
// gives 0x83. An unlisted value leaves the byte as it was.
bool choose(std::uint8_t& parameters, int mask, int value, std::initializer_list<SerialChoice> choices) {
    for (const SerialChoice& choice : choices) {
        if (choice.value == value) {
            parameters = low_byte((parameters & ~mask) | choice.bits);
            return true;
        }
    }
    return false;
}

// A number that wrapped becomes 0, which no option lists, so it cannot pass for a valid value.
int number_in(std::string_view text) {
    const auto number = CVTATOI(text);
    return number.wrapped ? 0 : number.value;
}

bool needs_help(int status) {
    return (status & (printer_out_of_paper | printer_io_error)) != 0;
}

bool is_busy(int status) {
    return (status & printer_ready) == printer_selected;
}

} // namespace

bool port_settings::set_baud(std::string_view value) {
    return choose(
        serial_parameters, 0xE0, number_in(value),
        {{110, 0x00}, {150, 0x20}, {300, 0x40}, {600, 0x60}, {1200, 0x80}, {2400, 0xA0}, {4800, 0xC0}, {9600, 0xE0}});
}

bool port_settings::set_parity(std::string_view value) {
    // The empty test must come first, as `front` needs a character. Only that first letter counts,
    // in either case.
    return !value.empty() &&
           choose(serial_parameters, 0x18, to_upper(value.front()), {{'N', 0x00}, {'O', 0x08}, {'E', 0x18}});
}

bool port_settings::set_stop_bits(std::string_view value) {
    return choose(serial_parameters, 0x04, number_in(value), {{1, 0x00}, {2, 0x04}});
}

bool port_settings::set_data_bits(std::string_view value) {
    return choose(serial_parameters, 0x03, number_in(value), {{7, 0x02}, {8, 0x03}});
}

bool PrinterPort::port_send(std::span<const std::uint8_t> bytes) {
    // Tested before `device_error`, so an error does not stop output to a file.
    if (settings.to_file) {
        if (device_.output != nullptr)
            device_.output->write(bytes);
        return true;
    }
    if (device_.device_error)
        return false;
    return is_serial_port(settings.port) ? com_send(bytes) : lpt_send(bytes);
}

bool PrinterPort::com_send(std::span<const std::uint8_t> bytes) {
    // Port 5, for example, gives (5 % 3 + 5) % 3 = 1, the second serial port.
    const int port = port_index(settings.port);
    COMINIT(port, settings.serial_parameters);
    for (const std::uint8_t byte : bytes) {
        // This wait has no time limit; only an abort ends it early.
        while (!COMTXE(port))
            if (console_.check_abort())
                return false;
        if ((COMPUT(port, byte) & serial_timed_out) != 0)
            return fail_to_send();
    }
    return true;
}

bool PrinterPort::lpt_send(std::span<const std::uint8_t> bytes) {
    // Empty until the first send, so that one always selects its printer; later sends do so only
    // when the port changes.
    if (const int printer = port_index(settings.port); current_printer_ != printer) {
        PRNSETPORT(printer);
        current_printer_ = printer;
    }
    for (const std::uint8_t byte : bytes) {
        if (!lpt_await_turn())
            return false;
        if ((PRNPUTC(byte) & (printer_timed_out | printer_io_error)) != 0)
            return fail_to_send();
    }
    return true;
}

/// Waits until the printer can take a byte.
bool PrinterPort::lpt_await_turn() {
    // Runs from the first busy status, and anew for each byte.
    std::optional<TMR> patience;
    for (;;) {
        const int status = PRNSTATUS();
        if (needs_help(status)) {
            if (!lpt_wait_ready(status))
                return false;
            // Time spent on getting help must not count as busy time.
            patience.reset();
        } else if ((status & printer_selected) == 0) {
            return fail_to_send();
        } else if (!is_busy(status)) {
            return true;
        } else if (!patience) {
            patience = TMRIST(busy_time_out);
        } else if (patience->TMRLEFT() == 0) {
            console_.report_printer_time_out();
            return fail();
        }
    }
}

bool PrinterPort::lpt_wait_ready(int status) {
    console_.report_printer_trouble((status & printer_out_of_paper) != 0, (status & printer_io_error) != 0);
    if (!console_.call_for_help())
        return fail();
    // Ends once paper and error bits are both clear; the printer may still be busy, so the caller
    // polls again.
    while (needs_help(PRNSTATUS()))
        if (console_.check_abort())
            return false;
    return true;
}

bool PrinterPort::fail_to_send() {
    console_.report_printer_trouble(false, true);
    return fail();
}

bool PrinterPort::fail() {
    device_.device_error = true;
    return false;
}

} // namespace quastell::plotout
