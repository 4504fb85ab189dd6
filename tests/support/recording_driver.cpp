/*
 * Registers a back end that notes each driver call in the fixture's device and answers from its
 * table, and writes a driver file that names it.
 */
#include "support/recording_driver.h"

#include "foundation/app/driver/driver_format.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/text/format.h"
#include "platform/driver_entry.h"

namespace quastell::test {
namespace {

class RecordingBackEnd : public platform::DriverBackEnd {
public:
    explicit RecordingBackEnd(RecordingDevice& device) : device_(device) {}

    void call(REGSET& r) override {
        device_.calls.push_back(STRFMT("%d:%d %d %d %d", +low_byte(r.ax), +high_byte(r.ax), r.bx, r.cx, r.dx));
        // The observer has to see the registers of the call before the answer replaces them all.
        if (device_.observer)
            device_.observer(r);
        r = device_.answers[low_byte(r.ax)];
    }

private:
    RecordingDevice& device_;
};

} // namespace

WithRecordingDriver::WithRecordingDriver() {
    platform::register_back_end("test", [this](const auto&) { return std::make_unique<RecordingBackEnd>(device); });
    std::string header(driver_mark);
    // Fills the header up to its full size, so that the image begins right behind it.
    header.resize(driver_header_size);
    machine.write_file("test.drv", header + driver_image);
}

} // namespace quastell::test
