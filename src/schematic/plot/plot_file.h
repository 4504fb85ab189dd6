// Turning a sheet into its intermediate plot file.
#pragma once

#include "foundation/font/stroke_font.h"
#include "foundation/support/core/function_ref.h"
#include "schematic/model/sheet.h"

#include <string>
#include <string_view>

namespace quastell::schematic {

inline constexpr int colour_count = 16;

/// The name of the plot file that belongs to a schematic.
std::string ipf_name(std::string_view schematic_path);

/// The box around the frame and all that is on the sheet.
Box ipf_extents(Sheet& sheet);

enum class PlotResult {
    written,
    too_large, ///< the drawing does not fit the 16-bit coordinates of the file's readers
    not_created,
    not_written,
};

/// Writes one pass for each colour, and announces it first. Unless the result is `written`, the disk is as it was.
[[nodiscard]] PlotResult ipf_generate(Sheet& sheet, const stroke_font& font, std::string_view path,
                                      FunctionRef<void(int colour)> announce);

} // namespace quastell::schematic
