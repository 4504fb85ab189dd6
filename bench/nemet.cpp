// A dense four-layer board. Its size is the number of its pads and vias; it has five track segments for each.
#include "cases.h"

#include <cmath>
#include <random>
#include <sstream>

namespace quastell::bench {
namespace {

constexpr int layers = 4;
constexpr int drill_sizes = 12;
constexpr int oblong_pad = drill_sizes + 1;
constexpr int smd_pad = drill_sizes + 2;
constexpr int pitch = 72;
constexpr int segments_per_pad = 5;
constexpr int segments_per_track = 4;

// Writes one plot file into out_, piece by piece. The generator keeps its default seed, so a given
// number of pads yields the same file each time; adding or reordering calls of below changes
// everything drawn after them.
class Board {
public:
    // The factor 1.5 makes the board about three wide to two high: 20,000 pads give 173 columns, a
    // width of 174 * 72 = 12528 and a height of 117 * 72 = 8424. pads must be positive, or the
    // division by columns_ fails. columns_ must stay declared before width_ and height_, which are
    // computed from it.
    explicit Board(int pads)
        : pads_(pads),
          columns_(static_cast<int>(std::sqrt(pads * 1.5))),
          width_((columns_ + 1) * pitch),
          height_((pads / columns_ + 2) * pitch) {}

    std::string plot_file() {
        out_ << "= PELORIN\r\n7\r\nBenchmark\r\n" << width_ << ' ' << height_ << "\r\n";
        technology();
        out_ << "N 1000\r\nC 12\r\nU 0 0\r\nD " << width_ << " 0\r\nD " << width_ << ' ' << height_ << "\r\nD 0 "
             << height_ << "\r\nD 0 0\r\nN 0\r\nV 0\r\n";
        for (int pad = 0; pad < pads_; ++pad)
            place_pad(pad);
        for (int layer = 1; layer <= layers; ++layer) {
            out_ << "N " << layer << "\r\n";
            // Multiplying first keeps the rounding small: 20,000 pads give 6,250 tracks on each
            // layer, or 100,000 segments over the four.
            for (int track = 0; track < pads_ * segments_per_pad / segments_per_track / layers; ++track)
                route_track(track);
        }
        out_ << "R A\r\nR B\r\nN -1\r\n";
        return out_.str();
    }

private:
    void technology() {
        out_ << "*TL " << layers << "\r\n*TT 0,10,10\r\n*TT 1,14,10\r\n*TV 0 0 " << layers - 1 << "\r\n";
        // Here the extent equals the radius and the width is twice that: number 1 gets a drill of
        // 14, then 17, 34 and 17. The oblong pad differs by an extent of 30 over a radius of 20.
        for (int number = 1; number <= drill_sizes; ++number)
            pad_shape(number, 12 + 2 * number, 16 + number, 32 + 2 * number, 16 + number);
        pad_shape(oblong_pad, 24, 30, 40, 20);
        pad_shape(smd_pad, 0, 27, 24, 0);
        out_ << "*T*\r\n";
    }

    void pad_shape(int number, int drill, int extent, int width, int radius) {
        out_ << "*TD " << number << ',' << drill << "\r\n";
        for (int side = 0; side < 3; ++side)
            out_ << "*T" << side << ' ' << number << ',' << extent << ',' << extent << ',' << width << ',' << radius
                 << ",12,0,0,0,0\r\n";
    }

    /// In groups of eight, of which four in ten are vias, four round pads, one oblong and one on the surface.
    void place_pad(int index) {
        // The choice holds for the next seven pads too, which is why via_ is a member. Kinds 8 and
        // 9 are never vias, so a via always gets one of the round shapes.
        if (index % 8 == 0) {
            const int kind = below(10);
            via_ = kind < 4;
            const int number = kind == 8 ? oblong_pad : kind == 9 ? smd_pad : 1 + below(drill_sizes);
            out_ << (via_ ? "E " : "S ") << number << "\r\nP " << (number == smd_pad ? '1' : 'F') << "\r\nH "
                 << 5760 * below(2) << "\r\n";
        }
        // The grid starts one pitch in from the edge: with 173 columns, pad 0 lies at 72, 72 and
        // pad 173 starts the second row at 72, 144.
        out_ << "X " << (index % columns_ + 1) * pitch << (via_ ? "\r\nO " : "\r\nF ") << (index / columns_ + 1) * pitch
             << "\r\n";
    }

    void route_track(int index) {
        if (index % 50 == 0)
            out_ << "C " << 10 + 4 * below(3) << "\r\n";
        constexpr int longest = 120;
        // Coordinates only grow along a track, so starting at least 480 short of the far edges
        // keeps it on the board. Both sides of the board must exceed 480, or below gets a limit
        // that is not positive.
        constexpr int reach = segments_per_track * longest;
        int x = below(width_ - reach);
        int y = below(height_ - reach);
        out_ << "U " << x << ' ' << y << "\r\n";
        for (int segment = 0; segment < segments_per_track; ++segment) {
            // Lengths are 30, 60, 90 or 120. Direction 0 moves in y alone, 1 in x alone, and 2 in
            // both, which gives a diagonal.
            const int length = longest / 4 * (1 + below(4));
            const int direction = below(3);
            x += direction != 0 ? length : 0;
            y += direction != 1 ? length : 0;
            out_ << "D " << x << ' ' << y << "\r\n";
        }
    }

    // From 0 to limit - 1.
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }

    int pads_;
    int columns_;
    int width_;
    int height_;
    bool via_ = false;
    std::minstd_rand random_;
    std::ostringstream out_;
};

/// A job for each copper layer, with all its pads.
std::string plot_list() {
    // Four jobs carry 1, 2, 4 and 8, one for each layer, and the loop fills the list up to 50
    // entries. A change of layers needs a change here as well.
    std::string list = "V4.20;\r\n#1,1,1C,8,2;\r\n#2,2,1C,8,2;\r\n#4,4,1C,8,2;\r\n#8,8,1C,8,2;\r\n";
    for (int job = layers; job < 50; ++job)
        list += "#0,0,0,8,2;\r\n";
    return list + "*28;\r\n";
}

void prepare(int pads) {
    write_file("PELOR.SET", "DDFPATH = .\r\nGERBER = gerberx.drv\r\nPRINTER = pcl.drv\r\n");
    write_file("board.ipf", Board(pads).plot_file());
    write_file("board.pls", plot_list());
}

} // namespace

Cases nemet_cases() {
    const std::string load_jobs = "jl\r.";
    const std::string answers = "\rn\r\r.";
    const std::string quit = "qy";
    // Growth is held to 12 instead of the default 15, so 20,000 pads may take at most twelve times
    // as long as 2,000.
    const auto measured = [](std::string name, std::string keys, double seconds) {
        return Case{.name = std::move(name),
                    .size = 20'000,
                    .prepare = prepare,
                    .run = {.words = {"nemet", "board"}, .keys = std::move(keys)},
                    .most_seconds = seconds,
                    .most_megabytes = 16,
                    .most_growth = 12};
    };
    return {measured("nemet 4 films and drill file", load_jobs + "pg" + answers + "dm\r." + quit, 0.15),
            measured("nemet 4 pages at 300 dpi", load_jobs + "pf" + answers + quit, 1.0)};
}

} // namespace quastell::bench
