// A page on its way to a raster printer. It is made one band at a time: clear the band, draw the whole plot, send it.
// A page wider than the paper comes out as strips, each on a sheet of its own. Lengths are 1/1200 inch.
#pragma once

#include "drivers/contract.h"
#include "foundation/geom/point.h"
#include "foundation/support/memory/memory.h"
#include "platform/far_memory.h"
#include "plotout/device/plot_console.h"
#include "plotout/device/plot_device.h"
#include "plotout/printer/band_geometry.h"
#include "plotout/printer/band_image.h"
#include "plotout/printer/port.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace quastell {
class libdrv_handle;
}

namespace quastell::plotout {

enum class FillMode { outline = 1, filled = 2 };

enum class BandResult { next_band = -1, page_finished = 0, aborted = 1 };

class prt_band {
public:
    /// How the plot lies on the paper. Not rotated, its X runs down the sheet. Rotated, its X runs across and its Y
    /// up the sheet. Set it before `prt_open`.
    bool rotated = false;

    prt_band(plot_device& device, PrinterPort& port, PlotConsole& console);
    prt_band(const prt_band&) = delete;
    prt_band& operator=(const prt_band&) = delete;
    ~prt_band();

    /// Loads the driver afresh and starts a page of that size, along the plot's axes, in outline mode.
    /// False when the driver does not load or its figures make no sense; the caller reports that.
    bool prt_open(std::string_view driver_path, PageSize size);
    void prt_close();

    void prt_set_mode(FillMode fill, bool erase = false);
    FillMode fill_mode() const { return fill_; }

    /// Of the page opened last.
    const BandGeometry& geometry() const { return geometry_; }

    void prt_clear_band();

    /// The part of the page that the current band shows, with a dot row to spare above and below.
    Box prt_band_window() const;

    /// Sends the band and goes on to the next. `first` begins a sheet before the page's first band; without it the
    /// page goes on below what was printed before.
    BandResult prt_band_out(bool first);

    /// Each sends what the driver has to say; false when the port did not take it.
    bool prt_page_end();
    bool prt_send_strip_feed();

    // Drawing, in 1/1200 inch from the corner of the band's window.

    void prt_segment(Point from, Point to);
    void prt_polyline(std::span<const Point> points);

    /// The edges of a closed polygon, and in the filled mode its inside.
    void prt_outline(std::span<const Point> points);

    /// For a polygon that no dot row crosses twice.
    void prt_fill(std::span<const Point> points);

private:
    std::span<std::uint8_t> prt_info();
    bool agree_on_geometry(PageSize size);
    bool hand_over_buffers();
    bool allocate(MemoryBlock& block, std::size_t size);
    bool send(drivers::PrinterOperation operation, int pass = 0);
    BandResult next_strip();
    Point to_dots(Point p) const;

    plot_device& device_;
    PrinterPort& port_;
    PlotConsole& console_;

    MemoryBlock image_memory_;
    MemoryBlock line_buffer_;
    platform::FarMapping image_mapping_;
    platform::FarMapping line_mapping_;
    std::unique_ptr<libdrv_handle> driver_;

    BandGeometry geometry_;
    BandImage image_;
    std::vector<Point> corner_dots_; ///< of the polygon being filled; kept for its memory
    FillMode fill_ = FillMode::outline;
    int band_top_ = 0;
    int page_offset_ = 0;
};

} // namespace quastell::plotout
