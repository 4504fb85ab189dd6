/*
 * Feeds a file to a printer byte by byte until it ends or a fault appears. PRNT_FILE drives a
 * WatchedPrinter, which keeps the last port status in status_. Before each byte, print polls that
 * status until the printer can take it, unless the settings say network; the loop then uses the
 * same status to see whether the printer is still selected.
 */
#include "utils/kesto/printing.h"

#include "foundation/support/core/function_ref.h"
#include "foundation/support/keyboard/keyboard.h"
#include "foundation/support/time/timer.h"
#include "foundation/support/video/standard_output.h"

namespace quastell::kesto {
namespace {

/// In hundredths of a second.
constexpr int patience = 500;

/// Its steps give false after reporting a fault.
class WatchedPrinter {
public:
    WatchedPrinter(const PrinterSettings& settings, int status) : settings_(settings), status_(status) {}

    /// By the last status read.
    bool is_selected() const { return shows(printer_selected); }

    // On a network nothing refreshes status_, so the selected test keeps using the status from the
    // initialisation.
    bool print(std::uint8_t byte) { return (settings_.network || wait_until_ready()) && send(byte); }

private:
    bool shows(int bit) const { return (status_ & bit) != 0; }

    bool is_ready() const {
        const bool is_set = shows(static_cast<int>(settings_.ready_mask));
        return settings_.ready_mask == ReadyMask::not_busy ? is_set : !is_set;
    }

    // A printer that is not selected does not count as occupied. The wait then ends at once, and
    // PRNT_FILE stops on it.
    bool is_occupied() const { return !is_ready() && is_selected(); }

    void read_status() { status_ = _PRNBIOS(settings_.port, PrinterFunction::status, 0); }

    /// Polls while the condition holds. False when it outlasts the patience.
    bool wait_while(FunctionRef<bool()> condition) {
        // The limit of 500 hundredths, 5 seconds, starts anew with each wait, so a slow printer
        // may take far longer over a whole file.
        const TMR timer = TMRIST(patience);
        while (condition() && timer.TMRLEFT() > 0)
            read_status();
        // The last poll may have ended the condition just as the time ran out, so the condition
        // decides and not the timer.
        return !condition();
    }

    bool wait_until_ready() {
        read_status();
        if (shows(printer_out_of_paper)) {
            VDSPSSTD("\r\nPaper out!\r\nPress any key to continue");
            KBNEC();
        }
        // With the io_error mask, a set error bit on a selected printer already counts as
        // occupied, so it ends as a time out.
        if (is_occupied())
            return wait_while([&] { return is_occupied(); }) || report_time_out();
        if (shows(printer_io_error))
            return wait_while([&] { return shows(printer_io_error); }) || report_io_error();
        return true;
    }

    /// Only this answer tells of a byte that was lost when no poll follows: the last one, and all on a network.
    bool send(std::uint8_t byte) const {
        return (_PRNBIOS(settings_.port, PrinterFunction::print, byte) & printer_io_error) == 0 || report_io_error();
    }

    // Gives false so that it can stand after || as the result of the failed step.
    static bool report_time_out() {
        VDSPSSTD("\r\nPrinter time out\r\n");
        return false;
    }

    static bool report_io_error() {
        VDSPSSTD("\r\nPRINTER I/O ERROR !!!\n\n\r\tCheck printer and try again.\n\r");
        return false;
    }

    PrinterSettings settings_;
    int status_;
};

} // namespace

PrintResult PRNT_FILE(InputFile& file, const PrinterSettings& settings, int status) {
    WatchedPrinter printer(settings, status);
    bool printing = true;
    while (printing && printer.is_selected() && !file.at_end())
        printing = printer.print(static_cast<std::uint8_t>(file.get()));

    // A fault inside print has been reported there; a deselected printer and a failed read are
    // left to tell here.
    if (!printer.is_selected())
        VDSPSSTD("\r\nPRINTER NOT SELECTED !!!\n\n\r\tCheck printer and try again.\n\r");
    if (file.failed())
        VDSPSSTD("\r\nCannot read '%s' to its end.\r\n", file.path());
    // An empty file counts as printed if the printer is selected.
    return printing && printer.is_selected() && !file.failed() ? PrintResult::printed : PrintResult::stopped;
}

} // namespace quastell::kesto
