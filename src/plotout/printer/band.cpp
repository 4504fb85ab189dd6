// The printer driver, and the way of a band to the port. Drawing into a band is in band_figures.cpp.
#include "plotout/printer/band.h"

#include "foundation/app/driver/driver.h"
#include "foundation/support/core/integers.h"

#include <algorithm>
#include <utility>

namespace quastell::plotout {
namespace {

using drivers::PrinterOperation;
using drivers::prt_driver_info;

/// Neighbouring strips share this much, so that they can be trimmed and glued.
constexpr int strip_overlap = 240;

// Room behind what a driver is told of, or has asked for.
constexpr std::size_t image_slack = 8;
constexpr std::size_t line_buffer_slack = 1000;

DriverRegisters call(const libdrv_handle& driver, PrinterOperation operation, DriverRegisters registers = {}) {
    return driver.libdrv_call(static_cast<int>(operation), registers);
}

// The address travels as offset in `cx` and segment in `dx`, while `prt_info` reads one back from
// `ax` and `dx`.
void hand_over(const libdrv_handle& driver, PrinterOperation operation, platform::FarAddress buffer) {
    call(driver, operation, {.cx = buffer.offset, .dx = buffer.segment});
}

PrinterFigures read_figures(ConstBytes info) {
    return {.x_dpi = prt_driver_info::x_dpi.get(info),
            .y_dpi = prt_driver_info::y_dpi.get(info),
            .pins = prt_driver_info::pins.get(info),
            .paper_inches = prt_driver_info::paper_inches.get(info)};
}

void write_geometry(Bytes info, const BandGeometry& band) {
    prt_driver_info::dots_per_line.set(info, band.dots_per_line);
    prt_driver_info::rows.set(info, band.rows);
    prt_driver_info::passes.set(info, band.passes);
    prt_driver_info::image_bytes.set(info, band.image_bytes());
    prt_driver_info::bytes_per_line.set(info, band.bytes_per_line());
}

} // namespace

prt_band::prt_band(plot_device& device, PrinterPort& port, PlotConsole& console)
    : device_(device), port_(port), console_(console) {}

prt_band::~prt_band() = default;

bool prt_band::prt_open(std::string_view driver_path, PageSize size) {
    // The caller gives the size along the plot's axes, but the geometry wants it across and down
    // the paper. Not rotated, the plot's X runs down the sheet, so the two lengths change places.
    if (!rotated)
        std::swap(size.width, size.height);
    prt_close();
    driver_ = libdrv_load(driver_path);
    // The order counts: the buffers are sized from the geometry, and the geometry needs the
    // driver's figures. A failure at any step gives back what the earlier ones took.
    if (!driver_ || !agree_on_geometry(size) || !hand_over_buffers()) {
        prt_close();
        return false;
    }
    // One dot row down, so that the window of the first band, which starts a row above
    // `band_top_`, begins at 0.
    band_top_ = geometry_.y_pitch;
    page_offset_ = 0;
    prt_set_mode(FillMode::outline);
    return true;
}

// The image and the far mappings refer to the two memory blocks, so they are dropped before the
// blocks are.
void prt_band::prt_close() {
    libdrv_unload(driver_);
    image_ = {};
    image_mapping_ = {};
    line_mapping_ = {};
    image_memory_ = {};
    line_buffer_ = {};
}

void prt_band::prt_set_mode(FillMode fill, bool erase) {
    fill_ = fill;
    image_.erase = erase;
}

void prt_band::prt_clear_band() {
    if (image_memory_)
        image_.clear();
    else
        console_.report_driver_fault(DriverFault::no_band_image);
}

// With a `y_pitch` of 4 and a `band_step` of 2400 the first window spans Y 0 to 2407 and the next
// 2400 to 4807. Figures on the seam are thus drawn into both bands.
Box prt_band::prt_band_window() const {
    return {{page_offset_, band_top_ - geometry_.y_pitch},
            {page_offset_ + geometry_.print_width - 1, band_top_ + geometry_.band_step + geometry_.y_pitch - 1}};
}

BandResult prt_band::prt_band_out(bool first) {
    const int top = band_top_;
    for (int pass = 0; pass < geometry_.passes; ++pass) {
        if (device_.device_error || console_.check_abort())
            return BandResult::aborted;
        // True at most once in a page, since `band_top_` moves on after the first pass. The sheets
        // of later strips are begun by `next_strip`.
        const bool begins_sheet = first && band_top_ == geometry_.y_pitch && page_offset_ == 0;
        if ((begins_sheet && !send(PrinterOperation::start_page)) || !send(PrinterOperation::pass, pass))
            return BandResult::aborted;
        // Measured from the top of the band, not added up pass by pass, so that the rounding down
        // does not pile up. With 8 pins at 180 dpi one pass is 53 units, but three are 160, not
        // 159.
        band_top_ = top + geometry_.height_of(pass + 1);
        // Below the page's end the remaining passes of the band are skipped.
        if (band_top_ > geometry_.page.height + geometry_.y_pitch)
            return next_strip();
    }
    // Before any page was opened the geometry has no passes and the loop does not run, so the
    // driver is checked here too.
    return driver_ ? BandResult::next_band : BandResult::aborted;
}

bool prt_band::prt_page_end() {
    return send(PrinterOperation::end_page);
}

bool prt_band::prt_send_strip_feed() {
    return send(PrinterOperation::strip_feed);
}

/// The driver's own record; shorter than a record when its address is wrong.
std::span<std::uint8_t> prt_band::prt_info() {
    const DriverRegisters answer = call(*driver_, PrinterOperation::info);
    return platform::far_bytes({.segment = answer.dx, .offset = answer.ax});
}

bool prt_band::agree_on_geometry(PageSize size) {
    const Bytes info = prt_info();
    if (info.size() < prt_driver_info::size)
        return false;
    const std::optional<BandGeometry> geometry = lay_out_bands(read_figures(info), size);
    if (!geometry)
        return false;
    geometry_ = *geometry;
    // The sizes have to be in the driver's record before it is told to initialise.
    write_geometry(info, geometry_);
    call(*driver_, PrinterOperation::initialise);
    return true;
}

bool prt_band::hand_over_buffers() {
    const std::size_t image_bytes = to_size(geometry_.image_bytes());
    if (!allocate(image_memory_, image_bytes + image_slack))
        return false;
    // The image gets the block without its slack, so neither clearing nor drawing reaches those
    // last bytes. The mapping covers the whole block.
    image_ = BandImage(image_memory_.bytes().first(image_bytes), geometry_.bytes_per_line());
    image_mapping_ = platform::FarMapping(image_memory_.bytes());
    hand_over(*driver_, PrinterOperation::band_image, image_mapping_.address());

    // The same operation is called twice. Without an address it asks for the size, which comes
    // back in `bx`, and a `cx` other than 0 means refusal. The second call hands over the buffer.
    const DriverRegisters wanted = call(*driver_, PrinterOperation::line_buffer);
    if (wanted.cx != 0) {
        console_.report_driver_fault(DriverFault::no_line_buffer);
        return false;
    }
    if (!allocate(line_buffer_, wanted.bx + line_buffer_slack))
        return false;
    line_mapping_ = platform::FarMapping(line_buffer_.bytes());
    hand_over(*driver_, PrinterOperation::line_buffer, line_mapping_.address());
    return true;
}

bool prt_band::allocate(MemoryBlock& block, std::size_t size) {
    block = MemoryBlock::if_available(size);
    if (!block)
        console_.report_driver_fault(DriverFault::no_band_memory);
    return static_cast<bool>(block);
}

/// Runs an operation, and sends the bytes that it leaves in the line buffer.
bool prt_band::send(PrinterOperation operation, int pass) {
    if (!driver_)
        return false;
    const std::size_t count = call(*driver_, operation, {.bx = low_word(pass)}).cx;
    // A count beyond the buffer cannot be true. Nothing is sent, and the device error also stops
    // the bands that follow.
    if (count > line_buffer_.size()) {
        device_.device_error = true;
        return false;
    }
    return port_.port_send(line_buffer_.bytes().first(count));
}

BandResult prt_band::next_strip() {
    page_offset_ += geometry_.print_width;
    // Checked before the overlap is taken off, or a page that just fits would get another strip
    // holding nothing but overlap. With a page width of 20000 and a print width of 9550 the strips
    // start at 0, 9310 and 18620. The last sheet is not ended here; that is left to the caller.
    if (page_offset_ >= geometry_.page.width)
        return BandResult::page_finished;
    page_offset_ -= strip_overlap;
    band_top_ = geometry_.y_pitch;
    const bool begun = prt_page_end() && prt_send_strip_feed() && send(PrinterOperation::start_page);
    return begun ? BandResult::next_band : BandResult::aborted;
}

} // namespace quastell::plotout
