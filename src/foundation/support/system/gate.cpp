#include "foundation/support/system/gate.h"

#include "foundation/support/core/integers.h"

namespace quastell {

void REGSETDEF(REGSET& registers) {
    registers.es = DSREG();
    registers.ds = DSREG();
}

REGSET service_request(int function, int al) {
    REGSET registers{.ax = make_word(function, al)};
    REGSETDEF(registers);
    return registers;
}

bool SYIVEXE(std::uint8_t interrupt_number, REGSET& registers) {
    return !platform::interrupt(interrupt_number, registers).carry;
}

bool _SYIVCALL(FarAddress handler, REGSET& registers) {
    return !platform::far_call(handler, registers).carry;
}

bool SYFCALL(FarAddress routine, REGSET& registers) {
    return !platform::far_call(routine, registers).carry;
}

std::uint16_t DSREG() {
    return platform::data_segment;
}

std::uint16_t ESREG() {
    return platform::data_segment;
}

std::uint16_t CSREG() {
    return platform::code_segment;
}

std::uint16_t SYPSP() {
    return platform::program_segment_prefix;
}

std::uint8_t _PORTINP(std::uint16_t port) {
    return platform::port_in(port);
}

void _PORTOUT(std::uint16_t port, std::uint8_t byte) {
    platform::port_out(port, byte);
}

} // namespace quastell
