// The symbols that mark the holes on a plot of drill targets, and their file (docs/formats/target-shapes.md).
#pragma once

#include "foundation/app/scanner.h"
#include "foundation/geom/point.h"
#include "foundation/ui/dialogs/dialogs.h"

#include <array>
#include <optional>
#include <vector>

namespace quastell::nemet {

/// Points in mils from the centre of the hole. A line leads to each, except to the first and to one behind the mark.
using TargetShape = std::vector<Point>;

inline constexpr Point pen_up_mark{1000, 1000};

/// A target is a B shape laid over a C shape.
struct TargetShapes {
    std::array<TargetShape, 8> b;
    std::array<TargetShape, 4> c;

    /// Null for a group beyond the last combination, which has its C shape alone.
    const TargetShape* b_shape(std::size_t group) const {
        return group / c.size() < b.size() ? &b[group / c.size()] : nullptr;
    }
    const TargetShape& c_shape(std::size_t group) const { return c[group % c.size()]; }
};

/// Nothing when the file has an error, which is reported.
std::optional<TargetShapes> read_target_shapes(scanner& file, Dialogs& dialogs);

} // namespace quastell::nemet
