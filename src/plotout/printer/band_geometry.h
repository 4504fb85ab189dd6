// How a page is cut into strips and bands for a given printer. Lengths are 1/1200 inch.
#pragma once

#include <optional>

namespace quastell::plotout {

inline constexpr int printer_units_per_inch = 1200;

/// A band's image stays below this many bytes, which a driver reaches from one far address.
inline constexpr int band_image_limit = 54980;

struct PageSize {
    int width = 0;
    int height = 0;
};

/// What a printer driver says of its device.
struct PrinterFigures {
    int x_dpi = printer_units_per_inch;
    int y_dpi = printer_units_per_inch;
    int pins = 1; ///< dot rows in one pass
    int paper_inches = 1;
};

struct BandGeometry {
    PrinterFigures printer;
    PageSize page;       ///< across and down the paper
    int print_width = 0; ///< of one strip
    int x_pitch = 1;     ///< from dot to dot, rounded down
    int y_pitch = 1;
    int dots_per_line = 0;
    int rows = 0; ///< the image has one more
    int passes = 0;
    int band_step = 0; ///< how far down the page one band takes

    int bytes_per_line() const { return dots_per_line / 8; }
    int image_bytes() const { return bytes_per_line() * (rows + 1); }
    int height_of(int pass_count) const { return pass_count * printer.pins * printer_units_per_inch / printer.y_dpi; }
};

/// Nothing when the figures make no sense, or when not even one pass fits into a band.
std::optional<BandGeometry> lay_out_bands(const PrinterFigures& printer, PageSize page);

} // namespace quastell::plotout
