// The table behind far addresses.
#pragma once

#include "platform/driver_entry.h"
#include "platform/far_memory.h"

#include <memory>

namespace quastell::platform::detail {

/// The segment of the services and of every `FarRoutine`; an offset in it is the routine's number.
constexpr std::uint16_t routine_segment = bare_interrupt_return.segment;
constexpr std::size_t most_routines = 256;

/// Where the back end of the driver image in this segment is kept; null unless the segment is a block or a mapping.
std::unique_ptr<DriverBackEnd>* back_end_slot(std::uint16_t segment);

/// The back end that the image at this address names, made on first use; null when there is none.
DriverBackEnd* back_end_at(FarAddress entry);

} // namespace quastell::platform::detail
