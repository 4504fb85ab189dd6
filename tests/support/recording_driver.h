// A driver that stands for a graphic display and for a tablet.
#pragma once

#include "platform/interrupts.h"
#include "platform/scripted/scripted_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quastell::test {

/// Notes each call as "operation:AH BX CX DX" and gives set answers.
struct RecordingDevice {
    std::vector<std::string> calls;
    std::map<int, REGSET> answers; ///< by operation; all zero unless set
    std::function<void(const REGSET&)> observer;
};

/// A machine on which the driver file test.drv, and any other with this image, leads to `device`.
struct WithRecordingDriver : testing::Test {
    static constexpr const char* driver_image = "backend = test\n";

    RecordingDevice device; // outlives the machine, whose end unloads the pointer driver
    platform::ScriptedMachine machine;

    WithRecordingDriver();

    /// The calls since this was last asked.
    std::vector<std::string> calls() { return std::exchange(device.calls, {}); }
};

} // namespace quastell::test
