// Help files: topics of running text, gathered into a library (docs/formats/help.md).
#pragma once

#include <filesystem>
#include <string>

namespace quastell::data {

std::string compile_help(const std::filesystem::path& source);

} // namespace quastell::data
