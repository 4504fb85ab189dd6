// How a file's bytes are taken.
#pragma once

namespace quastell {

enum class FileMode {
    /// Every LF is written as CR LF. Reading turns CR LF into LF and ends at a Ctrl-Z.
    text,
    /// Bytes pass unchanged.
    binary,
};

/// Ctrl-Z, which ends a text file.
constexpr char end_of_text_mark = '\x1a';

} // namespace quastell
