// What ezdxf sees in a DXF file. Lengths are drawing units, and angles degrees.
#pragma once

#include "support/bitmap.h"

#include <string>
#include <string_view>
#include <vector>

namespace quastell::test {

struct DxfEntity {
    std::string kind; ///< LINE, ARC, POLYLINE, INSERT or TEXT
    std::string layer;
    std::string name; ///< the block of an INSERT; the characters of a TEXT, in UTF-8
    double size = 0;  ///< the width of a POLYLINE, the scale of an INSERT, the height of a TEXT
    double degrees = 0;
    bool mirrored = false;
    std::vector<Spot> points; ///< the path of a stroke with its arcs as chords, else the insertion point
};

/// The entities of the drawing. Throws when ezdxf cannot read the file, or its audit finds or repairs anything.
std::vector<DxfEntity> read_dxf(std::string_view file);

} // namespace quastell::test
