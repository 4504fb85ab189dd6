// The clock that time-outs are measured on.
#pragma once

#include "platform/machine.h"

#include <cstdint>

namespace quastell::platform {

/// Hundredths of a second since some fixed moment. No change of the date or the time of day moves it.
inline std::int64_t steady_hundredths() {
    return machine().milliseconds() / 10;
}

} // namespace quastell::platform
