#include "foundation/support/system/printer.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/system/dos_functions.h"
#include "foundation/support/system/dos_gate.h"
#include "foundation/support/time/timer.h"
#include "platform/process.h"

namespace quastell {
namespace {

// In hundredths of a second.
constexpr int start_up_time = 500;
constexpr int busy_poll_interval = 5;

constexpr int busy_polls = 5;
constexpr int readiness_bits = printer_not_busy | printer_out_of_paper | printer_selected | printer_io_error;

platform::PerProcess<int> selected_printer;

bool prints_through_dos() {
    return *selected_printer == dos_printer;
}

} // namespace

int _PRNBIOS(int printer, PrinterFunction function, std::uint8_t character) {
    REGSET registers = service_request(static_cast<int>(function), character);
    registers.dx = wrap_u16(printer);
    SYIVEXE(platform::printer_interrupt, registers);
    return high_byte(registers.ax);
}

void PRNSETPORT(int printer) {
    *selected_printer = printer;
    PRNINIT();
}

int PRNINIT() {
    if (!prints_through_dos())
        _PRNBIOS(*selected_printer, PrinterFunction::initialise, 0);
    const TMR patience = TMRIST(start_up_time);
    while (PRNSTATUS() != printer_ready && patience.TMRLEFT() > 0)
        wait_for_device(1);
    return printer_ready;
}

int PRNSTATUS() {
    return prints_through_dos() ? printer_ready : _PRNBIOS(*selected_printer, PrinterFunction::status, 0);
}

bool PRNREADY() {
    for (int poll = 0; poll < busy_polls && (PRNSTATUS() & printer_not_busy) == 0; ++poll)
        wait_for_device(busy_poll_interval);
    return (PRNSTATUS() & readiness_bits) == printer_ready;
}

int PRNPUTC(std::uint8_t character) {
    return prints_through_dos() ? PRNDOSPUT(character) : _PRNBIOS(*selected_printer, PrinterFunction::print, character);
}

bool PRNDOSPUT(std::uint8_t character) {
    REGSET registers = dos_request(DosFunction::print_character);
    registers.dx = character;
    return DOSGATE(registers);
}

int PRNPUTS(std::string_view text) {
    for (const std::uint8_t character : bytes_of(text)) {
        if (!PRNREADY())
            break;
        PRNPUTC(character);
    }
    return PRNSTATUS();
}

} // namespace quastell
