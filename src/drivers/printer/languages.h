// The back ends of raster printers.
#pragma once

#include "drivers/figures.h"

namespace quastell::drivers {

std::unique_ptr<platform::DriverBackEnd> make_escp2(Figures& figures);
std::unique_ptr<platform::DriverBackEnd> make_pcl(Figures& figures);

} // namespace quastell::drivers
