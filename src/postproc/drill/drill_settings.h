// How the drill files are written, and the file that keeps these settings (docs/formats/drill-settings.md).
#pragma once

#include <optional>
#include <string>

namespace quastell {
class OutputFile;
class scanner;
} // namespace quastell

namespace quastell::nemet {

inline constexpr int fewest_digits = 5;
inline constexpr int most_digits = 7;
inline constexpr int fewest_decimals = 2;
inline constexpr int most_decimals = 3;
inline constexpr int longest_frame_string = 15;

struct DrillSettings {
    bool metric = false;
    bool iso_code = true; ///< only named in the report, for whoever punches a tape: the files are ASCII either way
    int digits = 5;       ///< of a coordinate, its decimals included
    int decimals = 3;
    bool leading_zeros = true;
    bool absolute = true; ///< from the reference point; otherwise from the hole before
    bool decimal_point = false;
    bool skip = true; ///< an axis that does not move is left out
    std::string start_string = "%";
    std::string end_string = "M00";

    /// Such as "NN.DDD".
    std::string coordinate_format() const;
    const char* code_name() const { return iso_code ? "ISO (ASCII)" : "EIA"; }

    bool operator==(const DrillSettings&) const = default;
};

/// Nothing when a value is outside its range; the scanner then stands on it.
std::optional<DrillSettings> read_drs(scanner& file);
void write_drs(OutputFile& file, const DrillSettings& settings);

} // namespace quastell::nemet
