/*
 * Puts a CR before each LF that has none, so sources with either line ending come out alike.
 */
#include "compiler/text.h"

#include "compiler/source.h"

namespace quastell::data {

std::string compile_text(const std::filesystem::path& source) {
    std::string text;
    for (const char c : read_file(source)) {
        if (c == '\n' && !text.ends_with('\r'))
            text += '\r';
        text += c;
    }
    return text;
}

} // namespace quastell::data
