// Reads the plot file of a sheet. The header is checked when the file is opened, and the rest by every run.
#pragma once

#include "plotout/console/field_reader.h"
#include "plotscv/drawing/drawing.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quastell::plotscv {

class IpfReader {
public:
    explicit IpfReader(Dialogs& dialogs) : dialogs_(dialogs) {}

    /// Closes the file before. False when this one is missing or its header is bad, which is reported.
    bool ipf_open_read(std::string_view file_name);
    void ipf_close_read() { scan_close(ipf_scanner_); }
    bool is_open() const { return ipf_scanner_ != nullptr; }

    /// The title is the tag of the header.
    const plotout::PlotFileHeader& header() const { return header_; }

    /// Nothing when the file is cut short or damaged, which is reported. An unknown record is reported and left out.
    std::optional<Drawing> read_drawing();

private:
    bool ipf_read_header();
    bool ipf_rewind() { return ipf_scanner_->scan_seek(ipf_data_start_); }

    Dialogs& dialogs_;
    std::unique_ptr<scanner> ipf_scanner_;
    std::int64_t ipf_data_start_ = 0;
    plotout::PlotFileHeader header_;
};

} // namespace quastell::plotscv
