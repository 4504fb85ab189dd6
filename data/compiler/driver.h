// Driver sources (docs/formats/drivers.md).
#pragma once

#include <filesystem>
#include <string>

namespace quastell::data {

/// The bytes of the driver file: its header, then the figures as its image.
std::string compile_driver(const std::filesystem::path& source);

} // namespace quastell::data
