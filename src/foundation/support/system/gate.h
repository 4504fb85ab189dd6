// Calls with a register block (software interrupts and far calls), the program's segments, and the I/O ports.
// Each call stores the registers back and answers false when the carry flag was set.
#pragma once

#include "platform/interrupts.h"

#include <cstdint>

namespace quastell {

using platform::FarAddress;

/// Points ES and DS at the program's data segment and leaves the other registers alone.
void REGSETDEF(REGSET& registers);

/// A fresh register block, as REGSETDEF leaves it, with a service's function in AH.
REGSET service_request(int function, int al = 0);

/// Executes a software interrupt.
bool SYIVEXE(std::uint8_t interrupt_number, REGSET& registers);

/// Calls an interrupt handler directly, whatever its vector holds.
bool _SYIVCALL(FarAddress handler, REGSET& registers);

/// The far call by which a loaded driver is entered.
bool SYFCALL(FarAddress routine, REGSET& registers);

std::uint16_t DSREG();
std::uint16_t ESREG();
std::uint16_t CSREG();

/// The segment of the program segment prefix.
std::uint16_t SYPSP();

std::uint8_t _PORTINP(std::uint16_t port);
void _PORTOUT(std::uint16_t port, std::uint8_t byte);

} // namespace quastell
