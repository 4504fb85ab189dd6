// The device languages that the suite speaks (docs/adding-a-device.md).
#pragma once

namespace quastell::drivers {

/// Makes every back end known to the platform. A program calls it before it loads a driver.
void register_back_ends();

} // namespace quastell::drivers
