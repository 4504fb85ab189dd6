/*
 * Sets or clears dots in a band's bitmap. Every figure is cut to the image and ends in `paint`,
 * except for the whole bytes inside a horizontal line, which are filled directly. The `erase` flag
 * turns both clearing and drawing round, so it has to be set before `clear` and stay the same
 * until the band is drawn.
 */
#include "plotout/printer/band_image.h"

#include <algorithm>
#include <cstdlib>

namespace quastell::plotout {
namespace {

constexpr int dots_per_byte = 8;
constexpr unsigned leftmost_dot = 0x80;
constexpr unsigned all_dots = 0xFF;

} // namespace

// The line length must not be 0, as the height is found by dividing by it.
BandImage::BandImage(std::span<std::uint8_t> bytes, int bytes_per_line)
    : bytes_(bytes),
      bytes_per_line_(bytes_per_line),
      width_(bytes_per_line * dots_per_byte),
      height_(static_cast<int>(bytes.size()) / bytes_per_line) {}

void BandImage::clear() {
    std::fill(bytes_.begin(), bytes_.end(), erase ? all_dots : 0);
}

void BandImage::prt_dot(Point dot) {
    // Dot 10 of a row lies in its second byte, under the mask 0x80 >> 2 = 0x20.
    if (dot.x >= 0 && dot.x < width_ && dot.y >= 0 && dot.y < height_)
        paint(bytes_[dot.y * bytes_per_line_ + dot.x / dots_per_byte], leftmost_dot >> dot.x % dots_per_byte);
}

void BandImage::prt_hline(int x1, int y, int x2) {
    const int left = std::max(std::min(x1, x2), 0);
    const int right = std::min(std::max(x1, x2), width_ - 1);
    if (y < 0 || y >= height_ || left > right)
        return;
    const int first = y * bytes_per_line_ + left / dots_per_byte;
    const int last = y * bytes_per_line_ + right / dots_per_byte;
    const unsigned from_left = all_dots >> left % dots_per_byte;
    // For dots 2 to 5 the two masks are 0x3F and, in the low byte, 0xFC, which together leave
    // 0x3C. The bits above the low byte are dropped in `paint`.
    const unsigned up_to_right = ~(all_dots >> (right % dots_per_byte + 1));
    if (first == last) {
        paint(bytes_[first], from_left & up_to_right);
        return;
    }
    paint(bytes_[first], from_left);
    std::fill(bytes_.begin() + first + 1, bytes_.begin() + last, erase ? 0 : all_dots);
    paint(bytes_[last], up_to_right);
}

void BandImage::prt_vline(int x, int y1, int y2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        prt_dot({x, y});
}

void BandImage::prt_sloped_line(Point from, Point to) {
    const Point extent = {std::abs(to.x - from.x), std::abs(to.y - from.y)};
    const Point diagonal_step = {to.x < from.x ? -1 : 1, to.y < from.y ? -1 : 1};
    const Point straight_step = extent.x >= extent.y ? Point{diagonal_step.x, 0} : Point{0, diagonal_step.y};
    const int longer = std::max(extent.x, extent.y);
    const int shorter = std::min(extent.x, extent.y);
    // Each step goes one dot along the longer axis, and `error` tells when the shorter one moves
    // too. From (0,0) to (5,2) the dots are (1,0), (2,1), (3,1), (4,2) and (5,2), so the line ends
    // exactly on its target.
    int error = longer / 2;
    for (int steps = 0; steps < longer; ++steps) {
        const bool diagonal = error < shorter;
        from += diagonal ? diagonal_step : straight_step;
        error += diagonal ? longer - shorter : -shorter;
        prt_dot(from);
    }
}

void BandImage::paint(std::uint8_t& byte, unsigned mask) const {
    byte = static_cast<std::uint8_t>(erase ? byte & ~mask : byte | mask);
}

} // namespace quastell::plotout
