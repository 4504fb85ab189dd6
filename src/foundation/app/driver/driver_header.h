// What a driver file says of itself, for the lists that offer drivers.
#pragma once

#include "foundation/app/driver/driver_format.h"

#include <optional>
#include <string>
#include <string_view>

namespace quastell {

struct DriverHeader {
    char type = '\0'; ///< one of `driver_type`, or whatever else the file holds; NUL when it has no letter
    std::string description;
};

/// Nothing when the file does not open or is no driver file.
std::optional<DriverHeader> drv_read_header(std::string_view directory, std::string_view file_name);

} // namespace quastell
