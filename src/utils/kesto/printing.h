// Sends one file to a parallel printer, and watches the printer's status between the bytes.
#pragma once

#include "foundation/support/files/input_file.h"
#include "foundation/support/system/printer.h"

namespace quastell::kesto {

/// The status bit that tells whether the printer can take a byte.
enum class ReadyMask {
    not_busy = printer_not_busy,       ///< ready while it is set
    acknowledge = printer_acknowledge, ///< ready while it is clear
    io_error = printer_io_error,       ///< ready while it is clear
};

struct PrinterSettings {
    int port = 0; ///< 0 is LPT1
    ReadyMask ready_mask = ReadyMask::not_busy;
    bool network = false; ///< the status is not polled
};

enum class PrintResult { printed = 0, stopped = 1 };

/// `status` is what initialising the port gave. The user is told why printing has stopped.
PrintResult PRNT_FILE(InputFile& file, const PrinterSettings& settings, int status);

} // namespace quastell::kesto
