// The state of a plot that the whole library and its program share, and the arithmetic that takes lengths and
// positions from the design's units to the dots of the device.
#pragma once

#include "foundation/geom/point.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace quastell {
class OutputFile;
}

namespace quastell::plotout {

inline constexpr int pcb_units_per_inch = 1200;
inline constexpr int schematic_units_per_inch = 1000;

/// A design length above this, like one below 0, converts to 0.
inline constexpr int longest_design_length = 48000;

/// Plot coordinates run from 0 to this. A point beyond either end is put on the edge as it goes out.
inline constexpr int largest_plot_coordinate = 65535;

struct plot_device {
    explicit plot_device(int design_units_per_inch) : units_per_inch(design_units_per_inch) {}

    const int units_per_inch;

    // What the driver reports, or the printer's defaults.
    int x_res = 1016; ///< dots per inch
    int y_res = 1016;
    int tool_count = 0; ///< pens or apertures; 0 = the device makes any size
    int area_x = 0;
    int area_y = 0;
    int origin_x = 0;
    int origin_y = 0;
    bool has_arcs = false;
    bool has_text = false;
    bool has_dxf = false;
    bool has_screen_swap = false;

    // The user's settings.
    int scale = 100;  ///< percent
    int overlap = 50; ///< percent of a pen's width that two strokes of a fill share
    int offset_x = 0;
    int offset_y = 0;
    bool compress_on = false;

    /// The open plot file, which the program owns; while it is null, a driver's bytes go nowhere. A failed write
    /// shows in the file's `failed` and `close`, and counts as a full disk.
    OutputFile* output = nullptr;

    // The kind of run.
    bool artwork = false; ///< filled, as against the outlines of a documentation plot
    bool photoplot = false;
    bool printer_mode = false;
    int margin_x = 0; ///< this and the board's size are in device units
    int margin_y = 0;
    int board_w = 0;
    int board_h = 0;
    int arc_chord_k = 0; ///< see `set_arc_chord`

    // The job being plotted.
    bool mirror = false;
    bool oversize_on = false;
    int job_oversize = 0;   ///< mils on every side
    int job_pen_excess = 0; ///< mils on every side by which a tool may be too large

    // What a run reports. The program clears them when it starts one.
    std::int64_t point_count = 0;
    std::int64_t skipped_count = 0; ///< points that compression dropped
    bool device_error = false;      ///< the output is wrong or incomplete, and the run must end as a failure

    // Where the pen stands; the library keeps these.
    bool pen_down = false;
    bool rests_at_last_draw = false; ///< the pen is known to stand where the last line ended
    int cur_pen_width = 0;
    int pen_colour = 0;
    std::string layer_name;

    /// A design length in device units at the plot's scale. The result may exceed `largest_plot_coordinate`.
    int scale_len_x(int length) const { return scaled_length(length, x_res); }
    int scale_len_y(int length) const { return scaled_length(length, y_res); }

    /// A design length in device units, whatever the scale.
    int dev_len_x(int length) const { return device_length(length, x_res); }
    int dev_len_y(int length) const { return device_length(length, y_res); }

    int mils_to_units(int mils) const;

    /// Reflects about the middle of the board when the job is mirrored.
    int reflect_x(int x) const { return mirror ? 2 * margin_x + board_w - x : x; }

    /// The same, but what is reflected off the sheet stays on its edge.
    int mirror_x(int x) const { return mirror ? std::max(reflect_x(x), 0) : x; }
    Point mirrored(Point p) const { return {mirror_x(p.x), p.y}; }

    /// A point of the plot as the driver gets it.
    Point device_point(Point p) const { return {origin_x + offset_x + p.x, origin_y + offset_y + p.y}; }

    /// Fixes, from the present resolution, how finely arcs are cut into chords.
    void set_arc_chord();

    /// By how many device units a pen or an aperture may be wider than what it draws.
    int tool_excess() const;

    /// The distance between two strokes of a fill with a pen of that width; at least 1, so that every fill ends.
    int fill_step(int pen_width) const;

private:
    static constexpr bool is_design_length(int length) { return length >= 0 && length <= longest_design_length; }

    int scaled_length(int length, int resolution) const {
        return is_design_length(length) ? to_dots(std::int64_t{length} * resolution / 10 * scale / 10) : 0;
    }

    int device_length(int length, int resolution) const {
        return is_design_length(length) ? to_dots(std::int64_t{length} * resolution) : 0;
    }

    /// Sizes are held far below `coordinate_limit`, so that sums of a few of them are still safe.
    int to_dots(std::int64_t length_times_resolution) const {
        constexpr std::int64_t longest = 1 << 21;
        const std::int64_t held = std::clamp<std::int64_t>(length_times_resolution, 0, longest * units_per_inch);
        const auto units = static_cast<std::uint32_t>(units_per_inch);
        return static_cast<int>((static_cast<std::uint32_t>(held) + units / 2) / units);
    }
};

} // namespace quastell::plotout
