/*
 * Serves the printer and serial interrupts by passing bytes to port devices and turning their
 * state into BIOS status bits. Each process has a bank of printers and a bank of serial lines, and
 * a device is opened when its number is first used. A service call finds its port by the number in
 * DX, sends, receives or polls, and puts the translated status back in AX. An absent port runs
 * through the same path as a null pointer.
 */
#include "platform/ports.h"

#include "platform/machine.h"
#include "platform/services/services.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quastell::platform::services {
namespace {

using PortBank = std::array<std::unique_ptr<PortDevice>, ports_of_a_kind>;

PerProcess<PortBank, Layer::platform> printers;
PerProcess<PortBank, Layer::platform> serial_lines;

/// Opens the port on first use; null for a number that no port has.
PortDevice* port_of(PortBank& bank, std::string_view kind, std::uint16_t number) {
    if (number >= bank.size())
        return nullptr;
    // Port numbers count from 0 but device names from 1, so number 0 of kind "LPT" opens "LPT1".
    if (!bank[number])
        bank[number] = machine().open_port(std::string(kind) + std::to_string(number + 1));
    return bank[number].get();
}

// Any state but ready costs a device_delay, which slows down a program that polls in a loop until
// the port is ready.
PortState polled_state(PortDevice* port) {
    const PortState state = port != nullptr ? port->state() : PortState::absent;
    if (state != PortState::ready)
        device_delay(1);
    return state;
}

// A refused byte counts as failed even when the port is busy or out of paper; only absence is kept
// apart.
PortState state_after_sending(PortDevice* port, std::uint8_t byte) {
    if (port == nullptr)
        return PortState::absent;
    if (port->send(byte))
        return PortState::ready;
    return port->state() == PortState::absent ? PortState::absent : PortState::failed;
}

std::uint8_t printer_status_of(PortState state) {
    using namespace printer_status;
    switch (state) {
    case PortState::ready:
        return ready;
    case PortState::busy:
        return selected;
    case PortState::paper_out:
        return ready | paper_out;
    case PortState::failed:
        return ready | io_error;
    case PortState::absent:
        break;
    }
    return not_busy | io_error;
}

// A busy line reports neither transmitter bit. Every other state reports both, with the failed bit
// added unless the line is ready.
std::uint16_t serial_status_of(PortState state) {
    constexpr std::uint16_t idle = serial_status::transmitter_empty | serial_status::shift_register_empty;
    if (state == PortState::busy)
        return 0;
    return state == PortState::ready ? idle : idle | serial_status::failed;
}

/// The byte that a status poll found waiting on each serial line.
PerProcess<std::array<std::optional<std::uint8_t>, ports_of_a_kind>, Layer::platform> received;

// Receiving takes the byte from the port, so a poll has to keep it here for the receive call that
// follows. While a byte is held, the port is not asked again. The null check must come first: a
// port that is not null also proves that the number fits the array.
bool has_received(PortDevice* port, std::uint16_t number) {
    if (port == nullptr)
        return false;
    std::optional<std::uint8_t>& byte = (*received)[number];
    if (!byte)
        byte = port->receive();
    return byte.has_value();
}

std::uint16_t take_received(PortDevice* port, std::uint16_t number) {
    if (!has_received(port, number))
        return serial_status::failed;
    // The exchange empties the slot, so the next call asks the port for a new byte.
    return std::exchange((*received)[number], std::nullopt).value_or(0);
}

} // namespace

bool print(std::string_view bytes) {
    PortDevice& printer = *port_of(*printers, "LPT", 0);
    // Sending stops at the first byte refused. Empty text succeeds on any port that is present.
    return printer.state() != PortState::absent &&
           std::ranges::all_of(bytes, [&](char byte) { return printer.send(static_cast<std::uint8_t>(byte)); });
}

Flags printer_service(REGSET& registers) {
    constexpr std::uint8_t print_byte = 0;
    PortDevice* port = port_of(*printers, "LPT", registers.dx);
    // Function 0 sends the byte in AL; every other function number only polls the status.
    const PortState state =
        high_half(registers.ax) == print_byte ? state_after_sending(port, low_half(registers.ax)) : polled_state(port);
    set_high_half(registers.ax, printer_status_of(state));
    return {};
}

Flags serial_service(REGSET& registers) {
    enum Function { initialise = 0, send = 1, receive = 2 };
    PortDevice* port = port_of(*serial_lines, "COM", registers.dx);
    const std::uint8_t value = low_half(registers.ax);
    switch (high_half(registers.ax)) {
    case initialise:
        if (port != nullptr)
            port->configure(value);
        registers.ax = serial_status_of(polled_state(port));
        break;
    case send:
        // AX carries the byte just sent as well as the status bits.
        registers.ax = serial_status_of(state_after_sending(port, value)) | value;
        break;
    case receive:
        registers.ax = take_received(port, registers.dx);
        break;
    default:
        registers.ax = serial_status_of(polled_state(port));
        if (has_received(port, registers.dx))
            registers.ax |= serial_status::byte_received;
    }
    return {};
}

} // namespace quastell::platform::services
