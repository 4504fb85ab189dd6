// The back ends of pen plotters, photoplotters and drawing files.
#pragma once

#include "drivers/figures.h"

namespace quastell::drivers {

std::unique_ptr<platform::DriverBackEnd> make_hpgl(Figures& figures);

/// RS-274-D, for a photoplotter with an aperture wheel.
std::unique_ptr<platform::DriverBackEnd> make_wheel_gerber(Figures& figures);

/// RS-274X, which defines its own apertures.
std::unique_ptr<platform::DriverBackEnd> make_extended_gerber(Figures& figures);

std::unique_ptr<platform::DriverBackEnd> make_dxf(Figures& figures);

} // namespace quastell::drivers
