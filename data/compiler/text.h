// Shipped text files.
#pragma once

#include <filesystem>
#include <string>

namespace quastell::data {

/// The source with every line ended by CR LF.
std::string compile_text(const std::filesystem::path& source);

} // namespace quastell::data
