/*
 * Sorts the holes of a span into one tool per drill size and writes them between the start and end
 * strings of the settings. Coordinates go from design units to rounded whole numbers and then to
 * padded digits. The last hole carries over between tools and begins as the reference point, so
 * each file needs a writer of its own.
 */
#include "postproc/drill/excellon.h"

#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/convert.h"
#include "plotout/device/plot_device.h"

#include <cstdlib>

namespace quastell::nemet {
namespace {

constexpr int tenths_of_mm_per_inch = 254;

std::int64_t excellon_scale(int decimals) {
    std::int64_t scale = 1;
    for (int place = 0; place < decimals; ++place)
        scale *= 10;
    return scale;
}

} // namespace

std::vector<DrillTool> tools_of(const DrillSpan& span, const PadSection& pads, const DrillGroups& groups) {
    std::vector<DrillTool> tools;
    for (int group = 0; group < groups.count(); ++group)
        tools.push_back({.diameter = groups.diameter(group)});
    for (const PadRecord& record : pads.records)
        if (const int group = groups.group_of(record.number); group != no_drill_group && span.holds(record))
            tools[group].holes.push_back(record.position);
    // Up to here the drill group is the index into tools. Dropping the empty ones moves the later
    // tools forward, so this has to come last, and a tool number is not a group number.
    std::erase_if(tools, [](const DrillTool& tool) { return tool.holes.empty(); });
    return tools;
}

// The settings are held by reference and must outlive the writer. The scale is taken from them
// once, so the decimals must not change afterwards.
ExcellonWriter::ExcellonWriter(OutputFile& file, const DrillSettings& settings, Point reference_point)
    : file_(file),
      settings_(settings),
      scale_(excellon_scale(settings.decimals)),
      reference_(reference_point),
      last_hole_(reference_point) {}

void ExcellonWriter::write_drill_file(std::span<const DrillTool> tools) {
    file_.print("%s\r\n", settings_.start_string);
    int tool_number = 0;
    for (const DrillTool& tool : tools) {
        file_.print("T%02d\r\n", ++tool_number);
        for (const Point hole : tool.holes)
            drill_hole(hole);
    }
    file_.print("%s\r\n", settings_.end_string);
}

/// A drill machine keeps an axis that a line leaves out, also across a change of tool.
void ExcellonWriter::drill_hole(Point hole) {
    const bool moves_x = hole.x != last_hole_.x;
    const bool moves_y = hole.y != last_hole_.y;
    // The flags are equal when both axes move or neither does. With skip, a hole on the spot of
    // the last one thus still gets both letters and not an empty line.
    const bool writes_both = !settings_.skip || moves_x == moves_y;
    if (writes_both || moves_x)
        move_axis('X', hole.x, last_hole_.x, reference_.x);
    if (writes_both || moves_y)
        move_axis('Y', hole.y, last_hole_.y, reference_.y);
    file_.write("\r\n");
    last_hole_ = hole;
}

/// A step is the difference of two rounded positions, so that the errors of rounding never add up.
void ExcellonWriter::move_axis(char letter, int to, int from, int reference) {
    // With holes 0.4 units apart, the positions 0.4, 0.8 and 1.2 round to 0, 1 and 1, which gives
    // the steps 0, 1 and 0. Rounding each step by itself would give 0 three times.
    const auto position = [&](std::int64_t coordinate) { return excellon_units(coordinate - reference); };
    excellon_coord(letter, settings_.absolute ? position(to) : position(to) - position(from));
}

std::int64_t ExcellonWriter::excellon_units(std::int64_t length) const {
    constexpr int divisor = plotout::pcb_units_per_inch * 10;
    // An inch in metric with three decimals gives 1000 * 254 / 10 = 25400. Half the divisor is
    // added before the floor, which rounds to the nearest below zero too.
    return floor_div(length * scale_ * (settings_.metric ? tenths_of_mm_per_inch : 10) + divisor / 2, divisor);
}

void ExcellonWriter::excellon_coord(char letter, std::int64_t value) {
    std::string digits;
    append_digits(digits, static_cast<std::uint64_t>(std::abs(value)), 10);
    const int length = static_cast<int>(digits.size());
    exceeded_digits_ = exceeded_digits_ || length > settings_.digits;

    // A decimal point needs a digit before it: with three decimals, 25 is padded to 0025 and
    // becomes 0.025.
    const int unpadded = settings_.decimal_point ? settings_.decimals + 1 : 1;
    digits.insert(0, std::max((settings_.leading_zeros ? settings_.digits : unpadded) - length, 0), '0');
    if (settings_.decimal_point)
        digits.insert(digits.end() - settings_.decimals, '.');
    file_.put(letter);
    if (value < 0)
        file_.put('-');
    file_.write(digits);
}

} // namespace quastell::nemet
