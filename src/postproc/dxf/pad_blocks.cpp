#include "postproc/dxf/pad_blocks.h"

#include "postproc/draw/pad_shapes.h"

#include <cstdlib>
#include <initializer_list>

namespace quastell::nemet {
namespace {

using enum DxfCode;

/// Both coordinates of every block's base point, in inches.
constexpr double base_point = 3;

// A bulge is the tangent of a quarter of the arc that leads to the next vertex.
constexpr double straight = 0;
constexpr double quarter_circle = 0.414214;
constexpr double half_circle = 1;

/// In design units from the pad's position.
struct Vertex {
    double x = 0;
    double y = 0;
    double bend = straight;
};

enum class Path { open, closed };

double inches(double design_units) {
    return design_units / plotout::pcb_units_per_inch;
}

/// What lies on layer 0 takes on the layer on which its block is inserted.
void begin_entity(DxfWriter& out, std::string_view entity) {
    out.group(kind, entity);
    out.group(layer, "0");
}

void point(DxfWriter& out, const Vertex& vertex) {
    out.group(x, base_point + inches(vertex.x));
    out.group(y, base_point + inches(vertex.y));
}

void dxf_block_begin(DxfWriter& out, std::string_view block_name) {
    begin_entity(out, "BLOCK");
    out.group(name, block_name);
    out.group(flags, 0);
    point(out, {});
}

void dxf_block_end(DxfWriter& out) {
    begin_entity(out, "ENDBLK");
}

void polyline(DxfWriter& out, double width, std::initializer_list<Vertex> vertices, Path path = Path::open) {
    begin_entity(out, "POLYLINE");
    out.group(vertices_follow, 1);
    if (path == Path::closed)
        out.group(flags, 1);
    out.group(start_width, inches(width));
    out.group(end_width, inches(width));
    for (const Vertex& vertex : vertices) {
        begin_entity(out, "VERTEX");
        point(out, vertex);
        if (vertex.bend != straight)
            out.group(bulge, vertex.bend);
    }
    begin_entity(out, "SEQEND");
}

/// A ring as wide as the disc's radius leaves no hole.
void dxf_disc(DxfWriter& out, double diameter) {
    polyline(out, diameter / 2, {{-diameter / 4, 0, half_circle}, {diameter / 4, 0, half_circle}}, Path::closed);
}

void dxf_round_pad(DxfWriter& out, const pad_shape& shape) {
    dxf_disc(out, 2 * shape.radius);
}

/// Two ends as thick as the corner radius, and a bar between them.
void dxf_rect_pad(DxfWriter& out, const pad_shape& shape) {
    const double radius = shape.radius;
    const double half = radius / 2;
    const double left = radius - shape.negative; // the centres of the corners
    const double right = shape.positive - radius;
    const double top = shape.width / 2.0 - radius;
    polyline(out, radius,
             {{left, top + half, quarter_circle},
              {left - half, top},
              {left - half, -top, quarter_circle},
              {left, -top - half, quarter_circle}});
    polyline(out, radius,
             {{right, -top - half, quarter_circle},
              {right + half, -top},
              {right + half, top, quarter_circle},
              {right, top + half, quarter_circle}});
    polyline(out, shape.width, {{left, 0}, {right, 0}});
}

/// Two half discs, and a bar between them.
void dxf_oblong_pad(DxfWriter& out, const pad_shape& shape) {
    const double radius = shape.width / 2.0;
    const double half = radius / 2;
    const double left = radius - shape.negative;
    const double right = shape.positive - radius;
    polyline(out, radius, {{left, half, half_circle}, {left, -half, half_circle}});
    polyline(out, radius, {{right, -half, half_circle}, {right, half, half_circle}});
    polyline(out, shape.width, {{left, 0}, {right, 0}});
}

std::string_view block_family(PadSide side) {
    return side == PadSide::top ? "PADT" : side == PadSide::bottom ? "PADB" : "PADM";
}

} // namespace

void dxf_circle_block(DxfWriter& out) {
    dxf_block_begin(out, "CIRCLE");
    dxf_disc(out, plotout::pcb_units_per_inch);
    dxf_block_end(out);
}

void dxf_pad_block(DxfWriter& out, int pad_number, PadSide side, const pad_shape& shape) {
    if (shape.width == 0)
        return;
    dxf_block_begin(out, format_data("%s_%d", block_family(side), pad_number));
    if (PadExtents{shape.negative, shape.positive, shape.width, shape.radius}.is_round())
        dxf_round_pad(out, shape);
    else if (std::abs(shape.width / 2 - shape.radius) > 1)
        dxf_rect_pad(out, shape);
    else
        dxf_oblong_pad(out, shape);
    dxf_block_end(out);
}

} // namespace quastell::nemet
