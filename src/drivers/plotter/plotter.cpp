/*
 * Decodes the calls of a program that plots and passes them to a plotter language as strokes,
 * flashes and labels. The low half of AX picks the operation, and those that draw or change state
 * through a parameter block go on to serve, which has the language write its output into that same
 * block. Pen, tool and position live here between calls: a move draws from the last position if
 * the pen is down, and arcs, flashes and labels start from it too.
 */
#include "drivers/plotter/plotter.h"

#include <array>

namespace quastell::drivers {
namespace {

constexpr int coarsest_resolution = 100;
constexpr int finest_resolution = 10'000;
constexpr std::size_t longest_block_name = 31;

Dot bounded(std::int32_t x, std::int32_t y) {
    // Each axis is clamped by itself, so a point too far out changes direction: (2000000, 500000)
    // becomes (1000000, 500000).
    return {std::clamp(x, -farthest_dot, farthest_dot), std::clamp(y, -farthest_dot, farthest_dot)};
}

int bounded_width(std::uint32_t width) {
    // Compared while still unsigned: a width of 0xFFFFFFFF becomes 1000000, where casting first
    // would give -1.
    return static_cast<int>(std::min<std::uint32_t>(width, farthest_dot));
}

/// The characters before the first NUL, but no more than `longest`.
std::string_view text_in(std::span<const std::uint8_t> bytes, std::size_t longest) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), longest));
    // Without a NUL, find returns npos and the whole text stays. The result is a view into the
    // bytes, not a copy.
    return text.substr(0, text.find('\0'));
}

constexpr std::size_t block_size(PlotOperation operation) {
    if (operation == PlotOperation::arc)
        return drv_block::arc_size;
    return operation == PlotOperation::text ? drv_block::text_size : drv_block::size;
}

} // namespace

PlotterModel read_plotter_model(Figures& figures, int tools, std::initializer_list<Capability> capabilities) {
    PlotterModel model = {
        .resolution = figures.in_range("resolution", coarsest_resolution, finest_resolution),
        .tools = tools,
        .area = {figures.in_range("area_x", 1, farthest_dot), figures.in_range("area_y", 1, farthest_dot)},
        .origin = {figures.optional("origin_x", -farthest_dot, farthest_dot),
                   figures.optional("origin_y", -farthest_dot, farthest_dot)},
    };
    // This assigns rather than adds, so it has to come before the loop.
    if (figures.optional("arcs", 0, 1) == 1)
        model.capabilities = static_cast<std::uint16_t>(Capability::arcs);
    for (const Capability capability : capabilities)
        model.capabilities |= static_cast<std::uint16_t>(capability);
    return model;
}

void Plotter::call(REGSET& registers) {
    switch (const PlotOperation operation{platform::low_half(registers.ax)}) {
    case PlotOperation::load:
    case PlotOperation::unload:
        break;
    case PlotOperation::version:
        registers.cx = version_major;
        registers.dx = version_minor;
        break;
    case PlotOperation::query:
        answer_query(platform::far_bytes({registers.bx, registers.cx}));
        break;
    case PlotOperation::layer:
        // Here the segment is in CX and the offset in DX; the other operations use BX and CX.
        take_layer(platform::far_bytes({registers.cx, registers.dx}));
        break;
    default:
        // A block too small for its operation is left untouched. An unknown operation with a large
        // enough block gets a count of 0.
        if (const Block block = platform::far_bytes({registers.bx, registers.cx});
            block.size() >= block_size(operation))
            serve(operation, block, registers);
    }
}

void Plotter::answer_query(Block info) {
    // After a query the program takes the pen to be up, without saying so.
    pen_down_ = false;
    if (info.size() < drv_info::size)
        return;
    drv_info::x_res.set(info, model_.resolution);
    drv_info::y_res.set(info, model_.resolution);
    drv_info::tool_count.set(info, model_.tools);
    drv_info::area_x.set(info, model_.area.x);
    drv_info::area_y.set(info, model_.area.y);
    drv_info::origin_x.set(info, model_.origin.x);
    drv_info::origin_y.set(info, model_.origin.y);
    drv_info::capabilities.set(info, model_.capabilities);
}

void Plotter::take_layer(Block layer) {
    if (layer.size() >= layer_block::size)
        set_layer(text_in(layer.subspan(layer_block::name_offset), layer_block::longest_name));
}

void Plotter::serve(PlotOperation operation, Block block, REGSET& registers) {
    Reply reply(drv_block::output(block));
    switch (operation) {
    case PlotOperation::pen_up:
    case PlotOperation::pen_down:
        // Lifting the pen does not end the stroke: if it comes down again on the same spot, the
        // stroke can go on.
        pen_down_ = operation == PlotOperation::pen_down;
        break;
    case PlotOperation::go_to:
        go_to(reply, bounded(drv_block::x.get(block), drv_block::y.get(block)));
        break;
    case PlotOperation::tool:
        // Comes before the change, so that the language ends the stroke while tool() still gives
        // the old tool.
        end_stroke(reply);
        tool_ = {drv_block::tool_number.get(block), bounded_width(drv_block::tool_width.get(block))};
        break;
    case PlotOperation::flash:
        take_flash(reply, block, registers.dx);
        break;
    case PlotOperation::arc:
        take_arc(reply, block);
        break;
    case PlotOperation::text:
        take_text(reply, block);
        break;
    case PlotOperation::speed:
        set_speed(reply, drv_block::speed.get(block));
        break;
    case PlotOperation::start:
        start(reply);
        registers.dx = 0;
        break;
    case PlotOperation::stop:
        stop(reply);
        break;
    default:
        break;
    }
    // Has to come last: a flash reads the length of its block name from this field.
    drv_block::count.set(block, reply.size());
}

void Plotter::go_to(Reply& reply, Dot point) {
    // With the pen down, a move to the same point still counts as a line, which makes a dot.
    // position_ changes only afterwards, as the line starts there.
    if (pen_down_)
        line(reply, position_, point);
    else if (point != position_)
        end_stroke(reply);
    position_ = point;
}

void Plotter::take_arc(Reply& reply, Block block) {
    const Dot centre = bounded(drv_block::arc_centre_x.get(block), drv_block::arc_centre_y.get(block));
    const Dot end = bounded(drv_block::arc_end_x.get(block), drv_block::arc_end_y.get(block));
    const Arc path(position_, centre, end, drv_block::arc_sweep_degrees.get(block));
    // The arc is drawn whether the pen is up or down.
    if (path.is_flat())
        line(reply, position_, end);
    else
        arc(reply, path, drv_block::arc_step_degrees.get(block));
    position_ = end;
}

void Plotter::take_flash(Reply& reply, Block block, int diameter) {
    // The name arrives where the reply is about to be written.
    std::array<std::uint8_t, longest_block_name> name{};
    std::copy_n(drv_block::output(block).begin(), name.size(), name.begin());
    // The count cuts the name: with 4, "PAD1XY" gives "PAD1", and with 0 the name is empty. The
    // view points into the local array, so it is good only during this call.
    flash(reply, {.at = position_,
                  .degrees = drv_block::flash_degrees.get(block),
                  .block = text_in(name, drv_block::count.get(block)),
                  .diameter = diameter});
}

void Plotter::take_text(Reply& reply, Block block) {
    const platform::FarAddress text = {drv_block::text_segment.get(block), drv_block::text_offset.get(block)};
    label(reply, {.at = position_,
                  .text = text_in(platform::far_bytes(text), drv_block::longest_text),
                  .height = drv_block::text_height.get(block),
                  .advance = drv_block::text_width.get(block),
                  .degrees = drv_block::text_degrees.get(block)});
}

} // namespace quastell::drivers
