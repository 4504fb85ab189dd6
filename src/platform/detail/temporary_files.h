// The temporary files that exist right now, kept so that a fatal signal can remove them.
#pragma once

#include <string>

namespace quastell::platform::detail {

/// Creates a new file for writing and remembers it; gives its descriptor, or -1 with `errno` set.
int create_temporary_file(const std::string& host_path);

/// For a file that has been renamed or removed.
void forget_temporary_file(const std::string& host_path);

/// Safe in a signal handler.
void remove_temporary_files();

} // namespace quastell::platform::detail
