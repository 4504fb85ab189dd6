/*
 * Prints the number of an internal problem with a request to report it, and ends vdx with a
 * failure code.
 */
#include "vdx/batch_host.h"

#include "foundation/support/video/standard_output.h"
#include "vdx/job.h"

#include <cstdlib>

namespace quastell::vdx {

void internal_problem(int number) {
    VDSPSSTD("\r\n\r\nvdx - INTERNAL PROBLEM: Error number %d", number);
    VDSPSSTD("\r\nThe sheet in hand has not been changed.");
    VDSPSSTD("\r\nPlease report this number, together with the sheet and SCAVO.SET.\r\n");
    vdx_exit(EXIT_FAILURE);
}

} // namespace quastell::vdx
