// A black and white picture that knows which part of the plane it shows. Lengths are inches, and y runs upwards.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quastell::test {

struct Spot {
    double x = 0;
    double y = 0;
};

struct Area {
    Spot low;
    Spot high;

    double width() const { return high.x - low.x; }
    double height() const { return high.y - low.y; }
};

struct View {
    Area area;
    int dpi = 300;
};

class Bitmap {
public:
    /// Blank.
    explicit Bitmap(const View& view);

    /// From a raw PBM file, with its lower left corner at `corner`.
    static Bitmap from_pbm(std::string_view file, int dpi, Spot corner = {});
    std::string to_pbm() const;

    const View& view() const { return view_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// Rows count from the top. There is no ink outside the picture.
    bool at(int column, int row) const;
    void set(int column, int row);
    Spot centre_of(int column, int row) const;

    bool inked(Spot spot) const;
    int ink_count() const;

    /// Around all the ink; throws when there is none.
    Area ink_bounds() const;

    /// The number of separate pieces of ink: an open adds one and a short takes one away.
    int islands() const;

    /// How many inked pixels have no ink of `other` within `tolerance` pixels either way. The views must be alike.
    int ink_missing_from(const Bitmap& other, int tolerance = 1) const;

    /// What a round pen leaves on its way; a disc when the ends are the same.
    void draw_stroke(Spot from, Spot to, double pen_width);

    /// From `from` around `centre`, counter-clockwise for positive degrees.
    void draw_arc(Spot from, Spot centre, double degrees, double pen_width);

    bool operator==(const Bitmap& other) const { return width_ == other.width_ && pixels_ == other.pixels_; }

private:
    int column_of(double x) const;
    int row_of(double y) const;
    bool has_ink_near(int column, int row, int reach) const;
    void erase_island(int column, int row);

    View view_;
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

} // namespace quastell::test
