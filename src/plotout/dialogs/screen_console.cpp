/*
 * Turns the events of a plot into messages for the user. Texts go to the screen as lines, three of
 * the driver faults open an error box, and the abort check is handed on to the dialogs. The
 * running count and the call for help also depend on whether somebody is watching the machine.
 */
#include "plotout/dialogs/screen_console.h"

#include "foundation/support/time/timer.h"
#include "foundation/support/video/display.h"
#include "messages/plotting.h"
#include "platform/machine.h"

namespace quastell::plotout {

// The count is put at column 0 of the current row, so on the same row a new count covers the one
// before.
void ScreenConsole::show_point_count(std::int64_t count) {
    // A running count is for the eye; in a log it would only be clutter.
    if (platform::machine().is_watched())
        VDSPSRC(VIDGETLOC().row, 0, "%6ld", count);
}

bool ScreenConsole::check_abort() {
    return dialogs_.check_abort();
}

void ScreenConsole::report_no_aperture(char use, int size) {
    VDSPSTR("\n\r %s (%c, %lu)", dialogs_.msg_get(msg::no_aperture), use, size);
}

void ScreenConsole::report_no_pen(int colour) {
    VDSPSTR("\n\r%s: %d", dialogs_.msg_get(msg::no_pen_of_colour), colour);
}

void ScreenConsole::report_missed_joint() {
    VDSPSTR("\r\n\n*** %s !!! ***\r\n\n", dialogs_.msg_get(msg::missed_joint));
}

void ScreenConsole::report_driver_fault(DriverFault fault) {
    switch (fault) {
    case DriverFault::not_loaded:
        dialogs_.error_box(msg::driver_not_loaded);
        break;
    case DriverFault::none_to_query:
        dialogs_.error_box(msg::no_driver_loaded);
        break;
    case DriverFault::no_line_buffer:
        dialogs_.error_box(msg::no_line_buffer);
        break;
    case DriverFault::no_band_memory:
        VDSPSTR("\r\n\n%s (image buffer)\r\n\n", dialogs_.msg_get(msg::out_of_memory));
        break;
    case DriverFault::no_band_image:
        VDSPSTR("\n\rPrinter driver not OK. No driver buffer");
        break;
    }
}

void ScreenConsole::report_printer_time_out() {
    VDSPSTR("\r\nPRINTER TIME OUT !!\r\n");
}

// The two conditions are tested apart, so a printer that reports both gets both lines.
void ScreenConsole::report_printer_trouble(bool out_of_paper, bool io_error) {
    if (out_of_paper)
        VDSPSTR("\n\rPRINTER OUT OF PAPER!!\n\r");
    if (io_error)
        VDSPSTR("\n\rPRINTER I/O ERROR!!\n\r");
}

// True means that the user was asked to see to the printer; false, that nothing was shown because
// nobody is there to act on it.
bool ScreenConsole::call_for_help() {
    if (dialogs_.no_wait() || !platform::machine().is_watched())
        return false;
    VDSPSTR("\n\r%s\n\r", dialogs_.msg_get(msg::see_to_printer));
    return true;
}

void sound_attention() {
    constexpr int hertz = 880;
    // The length is in hundredths of a second, so 50 sounds the tone for half a second.
    SYTONE(hertz, half_a_second);
}

} // namespace quastell::plotout
