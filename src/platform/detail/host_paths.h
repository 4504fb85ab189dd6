// From DOS names to the host's paths and back.
#pragma once

#include "platform/files.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::platform::detail {

/// The host path that a DOS name stands for: existing files and directories in their own spelling, the rest as given.
Result<std::string> host_path(std::string_view dos_path, Lookup lookup = Lookup::local_only);

/// Where among the shipped files a host path in or below the current directory would be.
std::optional<std::string> shipped_counterpart(const std::string& path);

/// An absolute host path with backslashes, without a drive.
std::string with_backslashes(std::string path);

/// A command-line argument as the program gets it: in DOS form if it begins with an existing top-level directory.
std::string dos_argument(std::string_view argument);

bool is_directory(const std::string& path);
std::string host_current_directory();
std::string absolute_host_path(const std::string& path);
std::string parent_of(const std::string& path);

/// In no order, with "." and "..".
std::vector<std::string> names_in(const std::string& directory);

/// What the failure in `errno` means to a DOS program.
DosError last_host_error(DosError otherwise = DosError::access_denied);

} // namespace quastell::platform::detail
