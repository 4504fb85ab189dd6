// The versions of the schematic file, and what tells them apart.
#pragma once

#include <compare>

namespace quastell::schematic {

struct FileVersion {
    int major = 0;
    int minor = 0;

    friend constexpr auto operator<=>(FileVersion, FileVersion) = default;

    constexpr bool has_model_stamp() const { return major > 1 || minor > 0; }

    /// Up to 1.01 the header has a spare field, and an attribute list ends with a ';' on its last line.
    constexpr bool has_early_layout() const { return major == 1 && minor <= 1; }

    /// Before 1.10 the size of an attribute was that of the whole character cell.
    constexpr bool has_cell_sized_attributes() const { return major == 1 && minor < 10; }
};

inline constexpr FileVersion first_version{1, 0};
inline constexpr FileVersion current_version{1, 10};

} // namespace quastell::schematic
