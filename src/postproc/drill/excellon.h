// Writes one Excellon drill file (docs/formats/drill-files.md).
#pragma once

#include "foundation/geom/point.h"
#include "postproc/drill/drill_plan.h"
#include "postproc/drill/drill_settings.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quastell::nemet {

/// One drill and its holes in the order of the plot file, in design units.
struct DrillTool {
    int diameter = 0;
    std::vector<Point> holes;
};

/// The tools that have holes in the span, smallest first. The first is T01.
std::vector<DrillTool> tools_of(const DrillSpan& span, const PadSection& pads, const DrillGroups& groups);

class ExcellonWriter {
public:
    /// The file is in binary mode. The reference point is in design units.
    ExcellonWriter(OutputFile& file, const DrillSettings& settings, Point reference_point);

    void write_drill_file(std::span<const DrillTool> tools);

    /// Whether a coordinate needed more digits than the settings give it. It is written whole.
    bool exceeded_digits() const { return exceeded_digits_; }

private:
    void drill_hole(Point hole);
    void move_axis(char letter, int to, int from, int reference);
    void excellon_coord(char letter, std::int64_t value);

    /// A length in units of the last digit written, rounded to the nearest.
    std::int64_t excellon_units(std::int64_t length) const;

    OutputFile& file_;
    const DrillSettings& settings_;
    std::int64_t scale_;
    Point reference_;
    Point last_hole_;
    bool exceeded_digits_ = false;
};

} // namespace quastell::nemet
