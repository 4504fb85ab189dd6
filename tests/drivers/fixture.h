// Loads the shipped drivers, or made-up ones, the way a program does.
#pragma once

#include "drivers/back_ends.h"
#include "drivers/contract.h"
#include "foundation/app/driver/driver.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell::drivers {

struct DriverTest : testing::Test {
    DriverTest() { register_back_ends(); }

    static std::unique_ptr<libdrv_handle> shipped(const std::string& name) {
        auto driver = libdrv_load("driver\\" + name + ".drv");
        if (!driver)
            throw std::runtime_error(name + ".drv does not load");
        return driver;
    }

    /// Null when the image is refused.
    std::unique_ptr<libdrv_handle> with_image(const std::string& image) const {
        machine.write_file("made.drv", "\xCD\x20" + std::string(254, '\0') + image);
        return libdrv_load("made.drv");
    }

    platform::ScriptedMachine machine;
};

} // namespace quastell::drivers
