// The file that a run is writing. One that is still open when the program ends is unfinished, and is deleted.
#pragma once

#include "foundation/support/files/output_file.h"
#include "foundation/ui/dialogs/dialogs.h"
#include "plotout/device/plot_device.h"

#include <optional>
#include <string_view>

namespace quastell::plotout {

class PlotOutput {
public:
    PlotOutput(plot_device& device, Dialogs& dialogs) : device_(device), dialogs_(dialogs) {}
    PlotOutput(const PlotOutput&) = delete;
    PlotOutput& operator=(const PlotOutput&) = delete;
    ~PlotOutput() { delete_output(); }

    /// Creates a binary file and sends the device's bytes there. False when that fails, which is reported.
    bool open_out_file(std::string_view name);

    bool is_open() const { return file_.has_value(); }

    /// Only while one is open.
    OutputFile& file() { return *file_; }

    /// Whether a write to the open file has failed.
    bool failed() const { return file_ && file_->failed(); }

    /// Keeps the file if all of it has been written. Otherwise deletes it and gives false: the disk is full.
    [[nodiscard]] bool close_out_file();

    /// Gives the open file up, if there is one.
    void delete_output();

private:
    void forget_file();

    plot_device& device_;
    Dialogs& dialogs_;
    std::optional<OutputFile> file_;
};

} // namespace quastell::plotout
