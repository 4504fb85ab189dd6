// Serial ports through the BIOS. Port 0 is COM1.
#pragma once

#include "platform/ports.h"

#include <cstdint>

namespace quastell {

/// Bits of a status word: the line status is its high byte, the modem status its low byte.
enum SerialStatus : int {
    serial_byte_received = platform::serial_status::byte_received,
    serial_transmitter_empty = platform::serial_status::transmitter_empty,
    serial_timed_out = platform::serial_status::failed,
};

enum class SerialFunction { initialise = 0, send = 1, receive = 2, status = 3 };

/// The BIOS serial service. Returns AX.
int _COMBIOS(int port, SerialFunction function, std::uint8_t value);

/// Sets baud rate (bits 5-7), parity (3-4), stop bits (2) and word length (0-1). Returns the status word.
int COMINIT(int port, std::uint8_t parameters);

/// Returns the status word, which has serial_timed_out when the byte was not sent.
int COMPUT(int port, std::uint8_t byte);

struct SerialReception {
    int status = 0; ///< the line status, in the high byte
    std::uint8_t byte = 0;
};

SerialReception COMGET(int port);

int COMSTAT(int port);

/// Whether a received byte is ready.
bool COMRDY(int port);

/// Whether the transmitter can take a byte.
bool COMTXE(int port);

} // namespace quastell
