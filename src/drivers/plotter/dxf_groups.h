// The groups of a DXF file: a line with a code, then a line with a value.
#pragma once

#include "drivers/reply.h"

#include <string_view>

namespace quastell::drivers::dxf {

enum class Code {
    kind = 0,
    text = 1,
    name = 2,
    layer = 8,
    variable = 9,
    x = 10,
    end_x = 11,
    y = 20,
    end_y = 21,
    radius = 40,
    height = 40,
    start_width = 40,
    end_width = 41,
    x_scale = 41,
    y_scale = 42,
    bulge = 42,
    angle = 50,
    end_angle = 51,
    vertices_follow = 66,
    flags = 70,
    text_flags = 71,
};

void group(Reply& reply, Code code, std::string_view value);
void group(Reply& reply, Code code, int value);
void group(Reply& reply, Code code, double value);

/// The name of a layer or a block, in the capitals, digits and three signs that every reader takes.
void name_group(Reply& reply, Code code, std::string_view name);

/// A text in code page 437, escaped so that it reads as it stands, and cut to what the format and the reply hold.
void text_group(Reply& reply, std::string_view text);

} // namespace quastell::drivers::dxf
