// Takes the shapes out of a package file (docs/formats/packages.md), and passes over its pin groups.
#pragma once

#include "utils/drell/placement.h"

#include <string_view>

namespace quastell::drell {

/// Anything but `read` has been reported. The shapes found before a fault are kept.
enum class PackageResult { read, not_found, faulty };

/// Looks for the file along PATH, and reads only until every component has its shape.
PackageResult pkg_read_shapes(std::string_view file_name, ShapeAssigner& components);

} // namespace quastell::drell
