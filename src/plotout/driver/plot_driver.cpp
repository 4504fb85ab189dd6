/*
 * Translates plot calls into operations of a loaded driver. A call stores its arguments in
 * `block_`, and `send` runs the operation and passes the bytes it answers with to the device's
 * output. Loading queries the device's figures first and then the version, which decides how the
 * preamble and layers are handled. The pen state, the tool and the last point sent are remembered
 * to leave out needless operations, so whatever changes the driver's state must keep them in step;
 * `drv_query` forgets them all.
 */
#include "plotout/driver/plot_driver.h"

#include "foundation/app/driver/driver.h"
#include "foundation/geom/trigonometry.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/files/output_file.h"
#include "foundation/support/text/format.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::plotout {
namespace {

using drivers::Capability;
using drivers::drv_block;
using drivers::drv_info;
using drivers::layer_block;
using drivers::PlotOperation;

/// The name of the DXF block that a flash inserts.
std::string dxf_block_name(int code) {
    // The layer is 1 minus the code, so -1 gives TRACE_2.
    if (code < 0)
        return format_data("TRACE_%d", 1 - code);
    if (code < dxf_bottom_pads)
        return format_data("PAD%c_%d", 'T', code - dxf_top_pads);
    // The side's base is taken off again: 1005 gives PADB_5 and 2005 gives PADM_5.
    if (code < dxf_inner_pads)
        return format_data("PAD%c_%d", 'B', code - dxf_bottom_pads);
    return format_data("PAD%c_%d", 'M', code - dxf_inner_pads);
}

/// Stores as much of the text as leaves room for the NUL behind it, and gives that length.
std::size_t store_text(Bytes target, std::string_view text) {
    // A target of 5 bytes keeps 4 characters and the NUL. The target must have at least one byte,
    // or the subtraction wraps round.
    const ConstBytes kept = bytes_of(text.substr(0, target.size() - 1));
    *std::copy(kept.begin(), kept.end(), target.begin()) = 0;
    return kept.size();
}

// Rounds towards minus infinity, also below zero: minus half a degree gives -1, where a plain
// division would give 0.
int degrees_rounded_down(Angle angle) {
    return clamp16(floor_div(angle.units, Angle::units_per_degree));
}

/// A driver file may say anything, and its figures are added to and multiplied with.
bool is_plausible(ConstBytes info) {
    const auto is_position = [&](drivers::Field<std::int32_t> field) {
        return field.get(info) >= -coordinate_limit && field.get(info) <= coordinate_limit;
    };
    return drv_info::x_res.get(info) != 0 && drv_info::y_res.get(info) != 0 && drv_info::tool_count.get(info) >= 0 &&
           is_position(drv_info::origin_x) && is_position(drv_info::origin_y);
}

// Called only after `is_plausible` has accepted the figures, so the device does not take over half
// of a bad set.
void take_figures(plot_device& device, ConstBytes info) {
    device.x_res = drv_info::x_res.get(info);
    device.y_res = drv_info::y_res.get(info);
    device.tool_count = drv_info::tool_count.get(info);
    device.area_x = drv_info::area_x.get(info);
    device.area_y = drv_info::area_y.get(info);
    device.origin_x = drv_info::origin_x.get(info);
    device.origin_y = drv_info::origin_y.get(info);
    const std::uint16_t capabilities = drv_info::capabilities.get(info);
    device.has_arcs = has_capability(capabilities, Capability::arcs);
    device.has_text = has_capability(capabilities, Capability::text);
    device.has_dxf = has_capability(capabilities, Capability::dxf);
    device.has_screen_swap = has_capability(capabilities, Capability::screen_swap);
}

} // namespace

PlotDriver::PlotDriver(plot_device& device, PlotConsole& console) : device_(device), console_(console) {}

PlotDriver::~PlotDriver() = default;

bool PlotDriver::drv_load(std::string_view path) {
    // The old driver goes first, so a failed load leaves none behind instead of the previous one.
    drv_unload();
    driver_ = libdrv_load(path);
    if (!driver_) {
        console_.report_driver_fault(DriverFault::not_loaded);
        return false;
    }
    return drv_query() && drv_version();
}

void PlotDriver::drv_unload() {
    libdrv_unload(driver_);
}

// The remembered state is cleared before the check for a driver, so it is forgotten even when the
// query fails. No pen-up is sent; a caller that needs the old pen state must save it beforehand.
bool PlotDriver::drv_query() {
    device_.pen_down = false;
    device_.rests_at_last_draw = false;
    tool_ = no_tool;
    out_ = {};
    force_point_ = true;
    if (!driver_) {
        console_.report_driver_fault(DriverFault::none_to_query);
        return false;
    }
    const Bytes info = std::span(block_).first(drv_info::size);
    // The block still holds the arguments of earlier calls. Zeros make a driver that fills in
    // nothing fail the test for a resolution other than 0.
    std::fill(info.begin(), info.end(), 0);
    drv_call(PlotOperation::query);
    if (!is_plausible(info)) {
        drv_unload();
        console_.report_driver_fault(DriverFault::not_loaded);
        return false;
    }
    take_figures(device_, info);
    return true;
}

bool PlotDriver::drv_version() {
    const auto [major, minor] = drv_call(PlotOperation::version);
    // Only minor version 0 of the library's own major version gets a single start call and no
    // layers.
    multi_start_ = major != drivers::version_major || minor != 0;
    // Without a driver the version reads as 0.0, which would pass the comparison, hence the test
    // of `loaded`. Were the library at 4.2, drivers 4.1 and 3.9 would pass, and 4.3 and 5.0 would
    // not.
    return loaded() &&
           (major < drivers::version_major || (major == drivers::version_major && minor <= drivers::version_minor));
}

bool PlotDriver::drv_start() {
    constexpr int most_preamble_blocks = 1000;
    // Each start call may yield one block of preamble, which `send` writes out, and a `dx` of 0
    // marks the end. The limit stops a driver that never gives 0. `loaded` is tested because
    // `send` without a driver answers 0 too, which would look like success.
    for (int blocks = 0; loaded() && blocks < most_preamble_blocks; ++blocks)
        if (send(PlotOperation::start).dx == 0 || !multi_start_)
            return true;
    return false;
}

void PlotDriver::drv_stop() {
    send(PlotOperation::stop);
}

void PlotDriver::drv_speed(int speed) {
    if (device_.photoplot || speed <= 0)
        return;
    drv_block::speed.set(block_, speed);
    send(PlotOperation::speed);
}

void PlotDriver::drv_moveto(Point p) {
    const Point target = device_.device_point(p);
    // A dropped point does not change `out_`, so small steps add up: after 100 was sent, 101 is
    // dropped, but 102 is two dots away and goes out.
    if (!force_point_ && std::abs(target.x - out_.x) <= 1 && std::abs(target.y - out_.y) <= 1) {
        ++device_.skipped_count;
        return;
    }
    drv_block::x.set(block_, target.x);
    drv_block::y.set(block_, target.y);
    send(PlotOperation::go_to);
    // Without compression this stays true and every point is sent. With it, only the first point
    // after a pen change or a query is forced.
    force_point_ = !device_.compress_on;
    out_ = target;
}

void PlotDriver::drv_pen_down(bool flag) {
    if (device_.pen_down)
        return;
    // The first point after the pen goes down must reach the driver even if it lies where the pen
    // stands, or a line without length would be lost.
    force_point_ = true;
    drv_block::pen_flag.set(block_, flag);
    send(PlotOperation::pen_down);
    device_.pen_down = true;
}

void PlotDriver::drv_pen_up(bool flag) {
    if (!device_.pen_down)
        return;
    drv_block::pen_flag.set(block_, flag);
    send(PlotOperation::pen_up);
    device_.pen_down = false;
    force_point_ = true;
}

void PlotDriver::drv_flash(int code, Angle angle) {
    drv_block::flash_degrees.set(block_, angle / degrees(1));
    // The output area serves both ways: the block name goes in with its length as the count, and
    // the driver's answer is read from the same place.
    send(PlotOperation::flash, device_.has_dxf ? store_text(drv_block::output(block_), dxf_block_name(code)) : 0);
}

// The size travels in `dx` with a count of 0, so no block name goes along. Sizes above 65535 are
// sent as 65535.
void PlotDriver::drv_dot(int size) {
    drv_block::flash_degrees.set(block_, 0);
    send(PlotOperation::flash, 0, clamp_u16(size));
}

void PlotDriver::drv_tool(int tool, int width) {
    // A drawing gives each track the width that it was told, and several widths can share a pen number.
    if (tool == tool_ && (width == tool_width_ || !device_.has_dxf))
        return;
    drv_block::tool_number.set(block_, tool);
    drv_block::tool_width.set(block_, std::max(width, 0));
    send(PlotOperation::tool);
    tool_ = tool;
    // Kept as given, not as sent, so that repeating the same call compares equal.
    tool_width_ = width;
}

// Takes points that are already in the driver's coordinates, unlike `drv_moveto`, which converts
// its own.
void PlotDriver::drv_arc(const DriverArc& arc) {
    drv_block::arc_centre_x.set(block_, arc.centre.x);
    drv_block::arc_centre_y.set(block_, arc.centre.y);
    drv_block::arc_end_x.set(block_, arc.end.x);
    drv_block::arc_end_y.set(block_, arc.end.y);
    drv_block::arc_sweep_degrees.set(block_, degrees_rounded_down(arc.sweep));
    // A step below one degree would come out as 0, so at least 1 is sent.
    drv_block::arc_step_degrees.set(block_, std::max(arc.step / degrees(1), 1));
    drv_block::arc_chord.set(block_, arc.chord);
    send(PlotOperation::arc);
    // The next `drv_moveto` measures its distance from here.
    out_ = arc.end;
}

void PlotDriver::drv_text(std::string_view text, int width, int height, Angle angle) {
    const std::size_t length = store_text(text_, text);
    drv_block::text_height.set(block_, clamp16(height));
    drv_block::text_width.set(block_, clamp16(width));
    drv_block::text_degrees.set(block_, degrees_rounded_down(angle));
    drv_block::text_sine.set(block_, sin64(angle));
    drv_block::text_cosine.set(block_, cos64(angle));
    // The block carries only the far address of the text, so the characters must stay in `text_`
    // until the operation has run.
    drv_block::text_offset.set(block_, text_mapping_.address().offset);
    drv_block::text_segment.set(block_, text_mapping_.address().segment);
    send(PlotOperation::text, device_.has_dxf ? length : 0);
}

void PlotDriver::drv_layer(std::string_view name) {
    if (!driver_ || !multi_start_)
        return;
    constexpr std::size_t name_size = layer_block::longest_name + 1;
    layer_block::length.set(layer_block_, std::min(name.size(), name_size));
    store_text(std::span(layer_block_).subspan(layer_block::name_offset, name_size), name);
    const platform::FarAddress block = layer_mapping_.address();
    // This operation takes its block in `cx` and `dx`, not in `bx` and `cx` as `drv_call` passes
    // it, and no answer bytes are collected.
    driver_->libdrv_call(static_cast<int>(PlotOperation::layer), {.cx = block.segment, .dx = block.offset});
    // Makes the next line begin with a pen-down of its own after the layer change.
    if (device_.has_dxf)
        drv_pen_up(true);
}

// The bare call: it leaves the count alone and writes nothing out, as query and version need.
// Without a driver it answers zeros.
PlotDriver::Answer PlotDriver::drv_call(PlotOperation operation, int dx) {
    if (!driver_)
        return {};
    const platform::FarAddress block = block_mapping_.address();
    const DriverRegisters answer = driver_->libdrv_call(static_cast<int>(operation),
                                                        {.bx = block.segment, .cx = block.offset, .dx = low_word(dx)});
    return {answer.cx, answer.dx};
}

/// Runs an operation on the arguments in the block, and writes the bytes that it answers with.
PlotDriver::Answer PlotDriver::send(PlotOperation operation, std::size_t count, int dx) {
    if (!driver_)
        return {};
    drv_block::count.set(block_, count);
    const Answer answer = drv_call(operation, dx);
    // The driver replaces the count it was given with the number of bytes it returns. A number
    // larger than the output area cannot be right, so nothing is written then and the device is
    // marked as failed.
    const std::size_t returned = drv_block::count.get(block_);
    if (returned > drv_block::output_size)
        device_.device_error = true;
    else
        drv_write(drv_block::output(block_).first(returned));
    return answer;
}

void PlotDriver::drv_write(std::span<const std::uint8_t> bytes) {
    if (device_.output != nullptr && !bytes.empty())
        device_.output->write(bytes);
}

} // namespace quastell::plotout
