// Stroke font sources (docs/formats/stroke-font.md).
#pragma once

#include <filesystem>
#include <string>

namespace quastell::data {

/// The bytes of the font file: the table of offsets, the glyphs and the three cell bytes.
std::string compile_font(const std::filesystem::path& source);

} // namespace quastell::data
