/*
 * Works out how much of a page fits into one band, from the resolution, pins and paper width that
 * the driver reports. The width is settled first, since the bytes of a line decide how many rows
 * the image limit allows. Those rows are then cut down to whole passes of the print head, which
 * give the band's step down the page.
 */
#include "plotout/printer/band_geometry.h"

#include "foundation/support/core/integers.h"

#include <algorithm>

namespace quastell::plotout {
namespace {

constexpr int dots_per_byte = 8;

/// The rows of a band that no pass prints.
constexpr int spare_rows = 3;

/// What the print head cannot reach of the paper's width.
constexpr int unprintable_width = 50;

// Keeps every later division away from zero, and both pitches at 1 or more.
bool is_plausible(const PrinterFigures& printer) {
    const auto is_resolution = [](int dpi) { return dpi >= 1 && dpi <= printer_units_per_inch; };
    return is_resolution(printer.x_dpi) && is_resolution(printer.y_dpi) && printer.pins >= 1 &&
           printer.paper_inches >= 1;
}

int dots_covering(std::int64_t length, int dpi) {
    return clamp32(ceil_div(length * dpi, printer_units_per_inch));
}

/// As many rows as the image can hold, or as the whole page needs.
int rows_available(const BandGeometry& band) {
    const PrinterFigures& printer = band.printer;
    const auto height_of_rows = [&](int rows) { return std::int64_t{rows} * printer_units_per_inch / printer.y_dpi; };
    // One line is held back because the image has a row more than `rows`. At 299 bytes a line,
    // 54979 / 299 gives 183, so 182 rows.
    const int rows = (band_image_limit - 1) / band.bytes_per_line() - 1;
    // The extra `pins + 2` rows make up for what is lost when the rows are cut down to whole
    // passes.
    const std::int64_t whole_page = band.page.height + 2 * band.y_pitch + height_of_rows(printer.pins + 2);
    return whole_page < height_of_rows(rows) ? dots_covering(whole_page, printer.y_dpi) : rows;
}

} // namespace

std::optional<BandGeometry> lay_out_bands(const PrinterFigures& printer, PageSize page) {
    if (!is_plausible(printer) || page.width < 0 || page.height < 0)
        return std::nullopt;
    BandGeometry band = {.printer = printer,
                         .page = page,
                         .print_width =
                             std::min(page.width, printer.paper_inches * printer_units_per_inch - unprintable_width),
                         .x_pitch = printer_units_per_inch / printer.x_dpi,
                         .y_pitch = printer_units_per_inch / printer.y_dpi};
    // Always goes on to the next byte, so even a page of no width has a line of one byte to divide
    // by. 2388 dots become 2392.
    band.dots_per_line = (dots_covering(band.print_width, printer.x_dpi) / dots_per_byte + 1) * dots_per_byte;
    band.passes = (rows_available(band) - spare_rows) / printer.pins;
    if (band.passes < 1 || !fits_u16(band.dots_per_line))
        return std::nullopt;
    // With 24 pins, 182 available rows make 7 passes and 171 rows.
    band.rows = band.passes * printer.pins + spare_rows;
    band.band_step = band.height_of(band.passes);
    return band;
}

} // namespace quastell::plotout
