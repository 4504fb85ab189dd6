// The door to the DOS services (INT 21h), and the error code that the last failure left.
#pragma once

#include "platform/dos_error.h"
#include "platform/interrupts.h"

#include <cstdint>
#include <string_view>

namespace quastell {

using platform::DosError;

/// Runs the DOS function in AH. On failure the error code becomes AX.
bool DOSGATE(REGSET& registers);

/// The reason of the last failure. Success does not clear it.
DosError DOSERR();
void DOSERRSET(DosError error);
void DOSERRRESET();

/// Whether a step succeeded. If not, its error is kept for DOSERR().
bool dos_succeeded(DosError outcome);

constexpr std::uint16_t standard_output_handle = 1;

/// Writes all of the bytes to a DOS handle and returns their count, or raises -321.
std::size_t DOSWRITE(std::string_view bytes, std::uint16_t handle);

/// The disk transfer address, where directory searches keep their state.
platform::FarAddress DOSGETDTA();
bool DOSSETDTA(platform::FarAddress address);

/// The major version of DOS.
int SYDOSVER();

} // namespace quastell
