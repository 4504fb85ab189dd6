#include "foundation/support/system/serial.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"

namespace quastell {

int _COMBIOS(int port, SerialFunction function, std::uint8_t value) {
    REGSET registers = service_request(static_cast<int>(function), value);
    registers.dx = wrap_u16(port);
    SYIVEXE(platform::serial_interrupt, registers);
    return registers.ax;
}

int COMINIT(int port, std::uint8_t parameters) {
    return _COMBIOS(port, SerialFunction::initialise, parameters);
}

int COMPUT(int port, std::uint8_t byte) {
    return _COMBIOS(port, SerialFunction::send, byte);
}

SerialReception COMGET(int port) {
    const int answer = _COMBIOS(port, SerialFunction::receive, 0);
    return {.status = make_word(high_byte(answer), 0), .byte = low_byte(answer)};
}

int COMSTAT(int port) {
    return _COMBIOS(port, SerialFunction::status, 0);
}

bool COMRDY(int port) {
    return (COMSTAT(port) & serial_byte_received) != 0;
}

bool COMTXE(int port) {
    return (COMSTAT(port) & serial_transmitter_empty) != 0;
}

} // namespace quastell
