// The selected printer: a parallel port of the BIOS (0 is LPT1, which is selected at start) or the DOS printer device.
#pragma once

#include "platform/ports.h"

#include <cstdint>
#include <string_view>

namespace quastell {

/// In place of a BIOS printer number.
constexpr int dos_printer = -1;

/// Bits of a printer's status byte.
enum PrinterStatus : int {
    printer_timed_out = 0x01,
    printer_io_error = platform::printer_status::io_error,
    printer_selected = platform::printer_status::selected,
    printer_out_of_paper = platform::printer_status::paper_out,
    printer_acknowledge = platform::printer_status::acknowledge,
    printer_not_busy = platform::printer_status::not_busy,
    printer_ready = platform::printer_status::ready,
};

enum class PrinterFunction { print = 0, initialise = 1, status = 2 };

/// The BIOS printer service. Returns the status byte.
int _PRNBIOS(int printer, PrinterFunction function, std::uint8_t character);

/// Selects a printer and initialises it.
void PRNSETPORT(int printer);

/// Initialises the printer and gives it five seconds to become ready. Returns printer_ready whatever the outcome:
/// ask PRNSTATUS.
int PRNINIT();

int PRNSTATUS();

/// Whether the printer can take a character, after giving a busy one a quarter of a second.
bool PRNREADY();

/// Returns the status byte of a BIOS printer; for the DOS device 1 on success and 0 on failure.
int PRNPUTC(std::uint8_t character);

bool PRNDOSPUT(std::uint8_t character);

/// Prints for as long as the printer is ready. Returns PRNSTATUS(), which tells why it stopped.
int PRNPUTS(std::string_view text);

} // namespace quastell
