// The dots of one band of a printed page: a bit each, row after row, the leftmost dot of a byte in bit 7.
#pragma once

#include "foundation/geom/point.h"

#include <cstdint>
#include <span>

namespace quastell::plotout {

/// Draws into memory that the caller owns. Coordinates are dots, and those outside the image are dropped.
class BandImage {
public:
    /// The image starts all set, and drawing clears dots.
    bool erase = false;

    BandImage() = default;
    BandImage(std::span<std::uint8_t> bytes, int bytes_per_line);

    void clear();
    void prt_dot(Point dot);
    void prt_hline(int x1, int y, int x2);
    void prt_vline(int x, int y1, int y2);

    /// Leaves out the first dot, where the line before it ended.
    void prt_sloped_line(Point from, Point to);

private:
    void paint(std::uint8_t& byte, unsigned mask) const;

    std::span<std::uint8_t> bytes_;
    int bytes_per_line_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace quastell::plotout
