/*
 * Places lines, circles and lettering round the board, measured from the margins and the board
 * size in the run's device. The current pen is shared state: the border, the corner marks, the
 * crosses and the legend choose one before they draw, while draw_line and frame_circle use
 * whatever is set. The second legend line prints the session's reference point, so that point has
 * to be noted before the line is built.
 */
#include "postproc/draw/frame.h"

#include "foundation/app/file_names.h"
#include "foundation/support/text/format.h"
#include "foundation/support/time/clock.h"
#include "foundation/support/time/date_format.h"
#include "postproc/draw/tracks.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::nemet {
namespace {

// Above and below a quarter of the lower margin, in device units.
constexpr int first_line_rise = 60;
constexpr int second_line_drop = 120;
constexpr int lowest_line = 30;
constexpr int second_line_advance = 92;

// In design units.
constexpr int title_clearance = 900;
constexpr int title_line_spacing = 189;

int choose_frame_pen(Run& run, int width) {
    // A photoplotter gets fine_line whatever width is asked for. The result of plot_pen is handed
    // back because plot_corner_marks places its lines by it.
    return run.plot.plot_pen(run.style.frame.colour, run.device.photoplot ? fine_line : width);
}

/// The number of circles tells the three crosses apart, so that no film can be laid on the wrong way round.
void registration_cross(Run& run, Point centre, int size, int circles) {
    const int arm = size / 2;
    choose_frame_pen(run, run.style.frame.width);
    draw_line(run, centre - Point{0, arm}, centre + Point{0, arm});
    draw_line(run, centre - Point{arm, 0}, centre + Point{arm, 0});
    // With a margin_x of 400, size is 200 and arm is 100, which gives radii of 75, 25 and 50.
    // There are three entries, so `circles` must not go above 3.
    const int radii[] = {3 * (arm / 4), arm / 4, arm / 2};
    for (int circle = 0; circle < circles; ++circle)
        frame_circle(run, centre, radii[circle]);
}

void plot_registration_crosses(Run& run) {
    const plotout::plot_device& device = run.device;
    const int size = device.margin_x / 2;
    registration_cross(run, {size, device.margin_y}, size, 1);
    registration_cross(run, {device.margin_x + device.board_w + size, device.margin_y}, size, 2);
    registration_cross(run, {size, device.margin_y + device.board_h}, size, 3);
}

void plot_legend_lines(Run& run) {
    const Point start{run.device.margin_x / 2, run.device.margin_y / 4};
    run.plot.plot_text({start.x, start.y + first_line_rise}, legend_text, legend_line_1(run, CALNOW()));
    if (run.is_dxf())
        return;
    plotout::TextFormat wider = legend_text;
    wider.advance = second_line_advance;
    // With a margin_y of 400, start.y is 100: the first line goes to 160, and the second, which
    // would fall to -20, is held at 30.
    run.plot.plot_text({start.x, std::max(start.y - second_line_drop, lowest_line)}, wider, legend_line_2(run));
}

void plot_title_texts(Run& run) {
    const plotout::plot_device& device = run.device;
    const auto& [first, second] = run.session.title_texts;
    const int length = static_cast<int>(std::max(first.size(), second.size()));
    // The longer text decides for both. Twenty characters ask for 20 * 90 + 900 = 2700 design
    // units, and a board with less height gets neither. The scale is a percentage, hence the 100
    // on the other side.
    if (device.board_h * device.scale < device.dev_len_x(length * legend_text.advance + title_clearance) * 100)
        return;
    plotout::TextFormat upright = legend_text;
    upright.angle = quarter_turn;
    // The lettering runs up the page, so it starts half of the longer text below the board's
    // middle: 4 advances for 7 characters.
    const Point start{device.margin_x / 2,
                      device.board_h / 2 + device.margin_y - device.dev_len_x((length + 1) / 2 * upright.advance)};
    run.plot.plot_text(start, upright, first);
    run.plot.plot_text(start + Point{device.dev_len_x(title_line_spacing), 0}, upright, second);
}

/// With three decimals; the rest is cut off.
std::string coordinate_text(std::int64_t design_units, bool metric) {
    // Multiplying before dividing keeps the decimals: 1200 units become 1000 for 1.000 inch, or
    // 25400 for 25.400 mm. The sign is printed separately, since -6 units have a whole part of 0,
    // which could not carry the minus of -0.005.
    const std::int64_t thousandths = std::abs(design_units) * (metric ? 254 : 10) / 12;
    return format_data("%s%ld.%03ld", design_units < 0 ? "-" : "", thousandths / 1000, thousandths % 1000);
}

std::string reference_point_text(const Run& run) {
    const Point point = run.session.reference_point;
    const bool metric = run.session.metric_coordinates;
    const std::int64_t x = run.device.mirror ? std::int64_t{run.board_size().x} - point.x : point.x;
    return format_data("Drill Ref Pnt: %s, %s (%s)  ", coordinate_text(x, metric), coordinate_text(point.y, metric),
                       metric ? "mm" : "inch");
}

std::string job_remarks(const plot_job& job) {
    constexpr struct {
        JobOption option;
        std::string_view text;
    } remarks[] = {
        {JobOption::centre_marks, "Drl cntr pnts"},
        {JobOption::oversize, "OVERSIZED"},
        {JobOption::negative_planes, "NEGATIVE (plane) LAYER"},
    };
    std::string line;
    for (const auto& [option, text] : remarks)
        if (job.has(option))
            line.append(line.empty() ? "" : "  ").append(text);
    return line;
}

} // namespace

// Leaves the pen at `to`, from where plot_corner_marks goes on with the second arm.
void draw_line(Run& run, Point from, Point to) {
    run.plot.plot_move(from);
    run.plot.plot_draw(to);
}

void frame_circle(Run& run, Point centre, int radius) {
    run.plot.plot_move(centre + Point{0, radius});
    run.plot.plot_circle(centre, radius);
}

void plot_border(Run& run) {
    choose_frame_pen(run, run.style.frame.width);
    plot_track_layer(run, section::outline);
}

void plot_corner_marks(Run& run) {
    const plotout::plot_device& device = run.device;
    const int half_pen = choose_frame_pen(run, run.style.frame.width) / 2;
    const Point origin{device.margin_x, device.margin_y};
    // Moved out by half the pen, the marks touch the board's edge from outside: a pen of 10 runs 5
    // units off the board.
    const auto [low, high] = Box{origin, origin + Point{device.board_w, device.board_h}}.grown(half_pen);
    const Point across{device.board_w / 10, 0};
    const Point up{0, device.board_h / 10};
    // Each mark starts on the edge where the one before it ended, so between two marks the pen
    // only travels along that edge.
    const struct {
        Point corner, first_arm, second_arm;
    } marks[] = {
        {low, up, across},
        {{high.x, low.y}, -across, up},
        {high, -up, -across},
        {{low.x, high.y}, across, -up},
    };
    for (const auto& [corner, first_arm, second_arm] : marks) {
        draw_line(run, corner + first_arm, corner);
        run.plot.plot_draw(corner + second_arm);
    }
}

void plot_legend(Run& run) {
    if (run.device.artwork)
        plot_registration_crosses(run);
    // Has to come after the crosses, which select the frame's own width.
    choose_frame_pen(run, run.style.silkscreen.width);
    if (!run.device.printer_mode)
        plot_legend_lines(run);
    plot_title_texts(run);
}

std::string legend_line_1(const Run& run, CalendarTime now) {
    return format_data("%s  (%s) (%s) (%s)  SCALE: %u%%%s", STRUPPER(file_part(run.names.out_file_name())),
                       CALFMT("%3.3M. %D, %C", now), CALFMT("%02T:%02I", now), run.session.design.header().title,
                       run.device.scale, run.device.mirror ? "  REFLECTED" : "");
}

std::string legend_line_2(const Run& run) {
    // Drill targets name their span of layers in place of the job's remarks. The reference point
    // text ends in two spaces, so either can follow it directly.
    if (!run.target_span)
        return reference_point_text(run) + job_remarks(run.job);
    const layer_order& stack = run.tech.stack;
    return format_data("%sDrl targets (layer %s - %s)", reference_point_text(run),
                       stack.layer_name_10(run.target_span->first), stack.layer_name_10(run.target_span->last));
}

} // namespace quastell::nemet
