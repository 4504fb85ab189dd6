/*
 * Sends a host's messages to standard output, each after a line break.
 */
#include "schematic/model/host.h"

#include "foundation/support/video/standard_output.h"

namespace quastell::schematic {

void Host::show_message(std::string_view text) {
    VDSPSSTD("\r\n%s", text);
}

} // namespace quastell::schematic
