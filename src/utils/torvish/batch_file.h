// The batch file that a chosen command becomes.
#pragma once

#include <string>
#include <string_view>

namespace quastell::torvish {

constexpr std::string_view shell_batch_file = "mnu.bat";

/// The lines of the command, with the files that it names inserted, and then the way back: a change to the directory
/// (as DOSGETCWD gives it) and RUN. A command that begins with '^' has no lines at all, which ends the outer loop.
std::string batch_text(std::string_view command, std::string_view directory);

/// Replaces the batch file in the current directory. After a failure the old one, if any, is unchanged.
[[nodiscard]] bool write_batch_file(std::string_view command);

} // namespace quastell::torvish
