// Output that passes by the styles and the display target: DOS standard output, and the writer of last resort.
#pragma once

#include "foundation/support/text/format_argument.h"

#include <string_view>

namespace quastell {

void print_to_standard_output(std::string_view format, FormatArguments arguments);

/// Writes to standard output. There are no ^ codes, and no control character of a string argument acts unless the
/// argument is wrapped in `Markup`.
template <class... Arguments>
void VDSPSSTD(std::string_view format, const Arguments&... arguments) {
    print_to_standard_output(format, pack_arguments(arguments...));
}

void VDSPCSTD(char character);

/// Writes in reverse video through the BIOS alone, so it works whatever state the screen is in.
void VDSPERRS(std::string_view text);
void VDSPERRC(char character);

} // namespace quastell
