#include "foundation/support/system/dos_gate.h"

#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_functions.h"
#include "platform/process.h"

#include <string>

namespace quastell {
namespace {

/// What one call of the write function takes at most; its count is a 16-bit register.
constexpr std::size_t largest_write = 0x8000;

platform::PerProcess<DosError> last_error;

/// DOSGATE with DS:DX pointing at the bytes, and a NUL behind them.
bool call_with_bytes(REGSET& registers, std::string_view bytes) {
    std::string copy(bytes);
    copy += '\0';
    const platform::FarMapping mapping{std::span<char>(copy)};
    registers.ds = mapping.address().segment;
    registers.dx = mapping.address().offset;
    return DOSGATE(registers);
}

} // namespace

bool DOSGATE(REGSET& registers) {
    if (SYIVEXE(platform::dos_interrupt, registers))
        return true;
    DOSERRSET(static_cast<DosError>(registers.ax));
    return false;
}

bool dos_call_with_path(REGSET& registers, std::string_view path) {
    if (path.find('\0') != std::string_view::npos)
        return dos_succeeded(DosError::path_not_found);
    return call_with_bytes(registers, path);
}

DosError DOSERR() {
    return *last_error;
}

void DOSERRSET(DosError error) {
    *last_error = error;
}

void DOSERRRESET() {
    DOSERRSET(DosError::none);
}

bool dos_succeeded(DosError outcome) {
    if (outcome != DosError::none)
        DOSERRSET(outcome);
    return outcome == DosError::none;
}

std::size_t DOSWRITE(std::string_view bytes, std::uint16_t handle) {
    for (std::size_t start = 0; start < bytes.size(); start += largest_write) {
        const std::string_view piece = bytes.substr(start, largest_write);
        REGSET registers = dos_request(DosFunction::write);
        registers.bx = handle;
        registers.cx = static_cast<std::uint16_t>(piece.size());
        if (!call_with_bytes(registers, piece) || registers.ax != piece.size())
            SYLONGJMP(error_short_write);
    }
    return bytes.size();
}

FarAddress DOSGETDTA() {
    REGSET registers = dos_request(DosFunction::get_transfer_address);
    DOSGATE(registers);
    return {.segment = registers.es, .offset = registers.bx};
}

bool DOSSETDTA(FarAddress address) {
    REGSET registers = dos_request(DosFunction::set_transfer_address);
    registers.ds = address.segment;
    registers.dx = address.offset;
    return DOSGATE(registers);
}

int SYDOSVER() {
    REGSET registers = dos_request(DosFunction::get_version);
    DOSGATE(registers);
    return low_byte(registers.ax);
}

} // namespace quastell
