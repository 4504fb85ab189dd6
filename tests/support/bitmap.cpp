#include "support/bitmap.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace quastell::test {
namespace {

double squared_distance(Spot spot, Spot from, Spot to) {
    const Spot way = {to.x - from.x, to.y - from.y};
    const Spot off = {spot.x - from.x, spot.y - from.y};
    const double squared_length = way.x * way.x + way.y * way.y;
    const double along = squared_length > 0 ? std::clamp((off.x * way.x + off.y * way.y) / squared_length, 0., 1.) : 0;
    const Spot gap = {off.x - along * way.x, off.y - along * way.y};
    return gap.x * gap.x + gap.y * gap.y;
}

} // namespace

Bitmap::Bitmap(const View& view)
    : view_(view),
      width_(static_cast<int>(std::lround(view.area.width() * view.dpi))),
      height_(static_cast<int>(std::lround(view.area.height() * view.dpi))),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

Bitmap Bitmap::from_pbm(std::string_view file, int dpi, Spot corner) {
    std::istringstream header{std::string(file.substr(0, 64))};
    std::string magic;
    double width = 0;
    double height = 0;
    if (!(header >> magic >> width >> height) || magic != "P4")
        throw std::runtime_error("not a raw PBM file");
    Bitmap bitmap({{corner, {corner.x + width / dpi, corner.y + height / dpi}}, dpi});
    const std::string_view rows = file.substr(static_cast<std::size_t>(header.tellg()) + 1);
    const std::size_t stride = (bitmap.width_ + 7) / 8;
    for (int row = 0; row < bitmap.height_; ++row)
        for (int column = 0; column < bitmap.width_; ++column)
            if ((rows.at(row * stride + column / 8) & 0x80 >> column % 8) != 0)
                bitmap.set(column, row);
    return bitmap;
}

std::string Bitmap::to_pbm() const {
    const std::size_t stride = (width_ + 7) / 8;
    std::string rows(stride * height_, '\0');
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column)
            if (at(column, row))
                rows[row * stride + column / 8] |= static_cast<char>(0x80 >> column % 8);
    return "P4\n" + std::to_string(width_) + ' ' + std::to_string(height_) + '\n' + rows;
}

bool Bitmap::at(int column, int row) const {
    return column >= 0 && column < width_ && row >= 0 && row < height_ && pixels_[row * width_ + column] != 0;
}

void Bitmap::set(int column, int row) {
    if (column >= 0 && column < width_ && row >= 0 && row < height_)
        pixels_[row * width_ + column] = 1;
}

Spot Bitmap::centre_of(int column, int row) const {
    return {view_.area.low.x + (column + 0.5) / view_.dpi, view_.area.low.y + (height_ - row - 0.5) / view_.dpi};
}

bool Bitmap::inked(Spot spot) const {
    return at(column_of(spot.x), row_of(spot.y));
}

int Bitmap::ink_count() const {
    return static_cast<int>(std::count(pixels_.begin(), pixels_.end(), 1));
}

Area Bitmap::ink_bounds() const {
    int left = width_;
    int right = -1;
    int top = height_;
    int bottom = -1;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (!at(column, row))
                continue;
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            bottom = row;
        }
    }
    if (right < 0)
        throw std::runtime_error("the picture is blank");
    return {centre_of(left, bottom), centre_of(right, top)};
}

int Bitmap::islands() const {
    Bitmap rest = *this;
    int count = 0;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            if (rest.at(column, row)) {
                rest.erase_island(column, row);
                ++count;
            }
        }
    }
    return count;
}

int Bitmap::ink_missing_from(const Bitmap& other, int tolerance) const {
    int count = 0;
    for (int row = 0; row < height_; ++row)
        for (int column = 0; column < width_; ++column)
            count += at(column, row) && !other.at(column, row) && !other.has_ink_near(column, row, tolerance);
    return count;
}

void Bitmap::draw_stroke(Spot from, Spot to, double pen_width) {
    // Even the finest pen leaves an unbroken line.
    const double radius = std::max(pen_width / 2, 0.71 / view_.dpi);
    const int left = std::max(column_of(std::min(from.x, to.x) - radius), 0);
    const int right = std::min(column_of(std::max(from.x, to.x) + radius), width_ - 1);
    const int top = std::max(row_of(std::max(from.y, to.y) + radius), 0);
    const int bottom = std::min(row_of(std::min(from.y, to.y) - radius), height_ - 1);
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column)
            if (squared_distance(centre_of(column, row), from, to) <= radius * radius)
                set(column, row);
}

void Bitmap::draw_arc(Spot from, Spot centre, double degrees, double pen_width) {
    const int chords = static_cast<int>(std::abs(degrees)) + 1;
    const double step = degrees / chords * std::numbers::pi / 180;
    for (int chord = 0; chord < chords; ++chord) {
        const Spot arm = {from.x - centre.x, from.y - centre.y};
        const Spot to = {centre.x + arm.x * std::cos(step) - arm.y * std::sin(step),
                         centre.y + arm.x * std::sin(step) + arm.y * std::cos(step)};
        draw_stroke(from, to, pen_width);
        from = to;
    }
}

int Bitmap::column_of(double x) const {
    return static_cast<int>(std::floor((x - view_.area.low.x) * view_.dpi));
}

int Bitmap::row_of(double y) const {
    return height_ - 1 - static_cast<int>(std::floor((y - view_.area.low.y) * view_.dpi));
}

bool Bitmap::has_ink_near(int column, int row, int reach) const {
    for (int down = -reach; down <= reach; ++down)
        for (int across = -reach; across <= reach; ++across)
            if (at(column + across, row + down))
                return true;
    return false;
}

void Bitmap::erase_island(int column, int row) {
    std::vector<std::pair<int, int>> pending = {{column, row}};
    while (!pending.empty()) {
        const auto [x, y] = pending.back();
        pending.pop_back();
        for (int neighbour = 0; neighbour < 9; ++neighbour) {
            const int near_x = x - 1 + neighbour % 3;
            const int near_y = y - 1 + neighbour / 3;
            if (at(near_x, near_y)) {
                pixels_[near_y * width_ + near_x] = 0;
                pending.emplace_back(near_x, near_y);
            }
        }
    }
}

} // namespace quastell::test
