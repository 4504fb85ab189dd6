// The progress line of the library compilers, on which each step overwrites the one before.
#pragma once

#include "foundation/support/text/format.h"
#include "foundation/support/video/display.h"

#include <string>
#include <string_view>

namespace quastell::libbuild {

/// Padded beforehand, so that the thousands of steps of a run take one write each.
inline void show_step(std::string_view step) {
    VDSPSTR("\r%s", STRFMT("%-25s", step));
}

inline void clear_step() {
    VDSPSTR("\r");
    VIDCLREOL();
}

/// Of a path that is longer than its field the end is shown, since that tells the files apart.
inline void show_file(std::string_view path) {
    constexpr std::size_t field = 40;
    constexpr std::string_view gap = "...";
    VDSPSTR("\r%-40s\n\r", path.size() <= field
                               ? std::string(path)
                               : std::string(gap).append(path.substr(path.size() - field + gap.size())));
}

/// Ends the line, so that the next step does not overwrite the message on it.
inline void keep_line() {
    VDSPSTR("\n\r");
}

template <class... Arguments>
void warn(std::string_view message, const Arguments&... arguments) {
    VDSPSTR(message, arguments...);
    keep_line();
}

} // namespace quastell::libbuild
