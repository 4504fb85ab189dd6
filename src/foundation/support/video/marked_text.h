// A format and its arguments as the display routines take them: the program's own text, and outside text within it.
#pragma once

#include "foundation/support/core/function_ref.h"
#include "foundation/support/text/format.h"
#include "foundation/support/video/styles.h"

#include <string_view>

namespace quastell {

/// Formats, unless the current style forbids it, and hands the text over piece by piece.
inline void for_each_piece(std::string_view format, FormatArguments arguments,
                           FunctionRef<void(std::string_view)> take_own,
                           FunctionRef<void(std::string_view)> take_literal) {
    if ((VSTATTR() & style_no_format) != 0 || format.find('%') == std::string_view::npos) {
        take_own(format);
        return;
    }
    const MarkedText marked = format_marked(default_format_size, format, arguments);
    const std::string_view text = marked.text;
    std::size_t done = 0;
    for (const auto& [start, length] : marked.literal) {
        take_own(text.substr(done, start - done));
        take_literal(text.substr(start, length));
        done = start + length;
    }
    take_own(text.substr(done));
}

} // namespace quastell
