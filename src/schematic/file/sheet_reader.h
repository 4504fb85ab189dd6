// Reading a schematic file (docs/formats/schematic.md) into a sheet.
#pragma once

#include "schematic/file/fields.h"
#include "schematic/model/sheet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::schematic {

inline constexpr int longest_tag = 12;

/// The `*P` record.
struct SheetHeader {
    std::string tag;
    FileVersion version;
    std::int32_t model_stamp = 0;
    Box corners;
    int grid = 0;
};

/// The two numbers behind the tag. These readers throw `too_new` for a version above `current_version`.
FileVersion sch_version_read(scanner& source);

/// Both start behind "*P"; the second makes the header that of the sheet.
SheetHeader sch_header_parse(scanner& source);
void sch_header_read(Sheet& sheet, scanner& source);

/// The hierarchy file that the sheet's `*R` record names; empty when it has none or does not open.
std::string sch_find_ref(std::string_view path, const Settings& settings);

/// Empties the sheet and reads the file into it. After an error the sheet holds what came before that, which is not
/// the drawing: nothing should be made from it.
[[nodiscard]] ReadStatus sch_read(Sheet& sheet, std::string_view path);

/// `sch_read`, and the reason of a failure to the host's `report_failure`.
[[nodiscard]] ReadStatus sch_load(Sheet& sheet, std::string_view path);

} // namespace quastell::schematic
