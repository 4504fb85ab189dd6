/*
 * Chains of lines and arcs are plotted as wide tracks, and the recorded plotter calls are checked
 * either word for word or as ink. For the ink check the fixture builds an ideal centre line beside
 * the real chain, replays the calls as a pen path and paints both into rasters of the same box.
 * Ink must cover a slightly thinner track and stay inside a slightly wider one. A test loads the
 * plotter first, then starts a chain, adds links and fills it.
 */
#include "plotout/plot_bench.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <random>

namespace quastell::plotout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Angles count 11520 units to the half turn, which is 64 to the degree.
constexpr double radians_per_unit = std::numbers::pi / 11520;

struct Spot {
    double x = 0;
    double y = 0;
};

Spot spot(Point p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

/// A path as spots at most a unit apart.
using Path = std::vector<Spot>;

// The added step keeps the spacing under a unit and prevents a division by zero: a line of no
// length still gives its spot, twice.
void add_line(Path& path, Spot from, Spot to) {
    const int steps = static_cast<int>(std::hypot(to.x - from.x, to.y - from.y)) + 1;
    for (int i = 0; i <= steps; ++i)
        path.push_back({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
}

// The sign of the sweep, in radians, gives the direction, and a radius of 0 leaves spots on the
// centre.
void add_arc(Path& path, Spot from, Spot centre, double sweep) {
    const double radius = std::hypot(from.x - centre.x, from.y - centre.y);
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    const int steps = static_cast<int>(std::abs(sweep) * radius) + 1;
    for (int i = 0; i <= steps; ++i)
        path.push_back({centre.x + radius * std::cos(start + sweep * i / steps),
                        centre.y + radius * std::sin(start + sweep * i / steps)});
}

/// Where a plotter's pen goes on these calls. It takes an arc's sweep from its end, as a photoplotter does.
Path pen_path(const Log& calls) {
    Path path;
    Spot pen;
    bool down = false;
    for (const std::string& call : calls) {
        Point to;
        Point centre;
        int degrees = 0;
        if (call == "up" || call == "down") {
            down = call == "down";
        } else if (std::sscanf(call.c_str(), "to %d,%d", &to.x, &to.y) == 2) {
            if (down)
                add_line(path, pen, spot(to));
            pen = spot(to);
        } else if (std::sscanf(call.c_str(), "arc %d,%d,%d,%d,%d", &centre.x, &centre.y, &to.x, &to.y, &degrees) == 5) {
            // The call states whole degrees only, while the end point fixes the angle except for
            // full turns. The remainder picks the turn nearest to the stated one: 180 stated and
            // -180 seen gives 180, and 360 stated with equal ends gives a full circle, not
            // nothing.
            const double stated = degrees * 64 * radians_per_unit;
            const double seen =
                std::atan2(to.y - centre.y, to.x - centre.x) - std::atan2(pen.y - centre.y, pen.x - centre.x);
            add_arc(path, pen, spot(centre), stated + std::remainder(seen - stated, 2 * std::numbers::pi));
            // The arc keeps the radius of its start, so a rounded end point may lie slightly off
            // it. This short line joins the two.
            add_line(path, path.back(), spot(to));
            pen = spot(to);
        }
    }
    return path;
}

/// One pixel per device unit.
class Raster {
public:
    explicit Raster(const Box& box) : box_(box), pixels_(static_cast<std::size_t>(box.width()) * box.height()) {}

    void paint(Spot centre, double radius) {
        for (auto y = static_cast<int>(std::ceil(centre.y - radius)); y <= centre.y + radius; ++y) {
            // In the disc's last row rounding can push the difference just below zero, and the
            // square root would then be no number.
            const double half = std::sqrt(std::max(radius * radius - (y - centre.y) * (y - centre.y), 0.0));
            const auto left = static_cast<int>(std::ceil(centre.x - half));
            const auto right = static_cast<int>(centre.x + half);
            // The box includes its minimum and excludes its maximum. A run of pixels that leaves
            // it is not painted, only noted. A small disc may miss every pixel of a row: centre
            // 10.5 with half width 0.3 gives left 11 and right 10, which must not reach memset as
            // a length.
            if (left < box_.min.x || right >= box_.max.x || y < box_.min.y || y >= box_.max.y)
                spilt_ = true;
            else if (left <= right)
                std::memset(pixels_.data() + (y - box_.min.y) * box_.width() + left - box_.min.x, 1, right - left + 1);
        }
    }

    void paint(const Path& path, double radius) {
        for (const Spot centre : path)
            paint(centre, radius);
    }

    /// How many painted pixels the other raster lacks.
    int beyond(const Raster& other) const {
        // A spill counts as one pixel, so ink that leaves the box cannot pass unseen. Both rasters
        // must have the same box, since they are walked in step.
        int count = spilt_;
        const char* end = pixels_.data() + pixels_.size();
        for (const char *own = pixels_.data(), *others = other.pixels_.data(); own != end; ++own, ++others)
            count += *own > *others;
        return count;
    }

private:
    Box box_;
    std::vector<char> pixels_;
    bool spilt_ = false;
};

class Contour : public testing::Test, public PlotBench {
protected:
    /// The outermost pass lies a unit outside the track, points are cut to whole units once on the centre line and once
    /// on the outline, a chord strays a unit from its arc, and compression drops a step of one.
    static constexpr double rounding = 5;

    void start(int width, int pen, Point from) {
        plot.chain.start_chain({width, pen, track_margin(width)}, from);
        centre_line_ = {spot(from)};
        story_ = testing::PrintToString(std::vector{width, pen, from.x, from.y});
    }

    Point chain_end() { return plot.chain.links().back().point; }

    void line(Point offset) {
        // The ideal line is added first, because extending the chain moves the end it starts from.
        add_line(centre_line_, spot(chain_end()), spot(chain_end() + offset));
        plot.chain.extend_chain(chain_end() + offset);
        story_ += " line " + testing::PrintToString(std::vector{offset.x, offset.y});
    }

    void arc(Point centre_offset, Angle sweep) {
        add_arc(centre_line_, spot(chain_end()), spot(chain_end() + centre_offset), sweep.units * radians_per_unit);
        plot.chain.arc_chain(chain_end() + centre_offset, sweep);
        story_ += " arc " + testing::PrintToString(std::vector{centre_offset.x, centre_offset.y, sweep.units});
    }

    /// Fills the chain and compares the ink with the ideal track: all within half its width of the centre line.
    void expect_exact_fill() {
        const double half_width = plot.chain.widths().track_width / 2.0;
        Box box = {chain_end(), chain_end()};
        for (const Spot s : centre_line_)
            box = box.including(Point{static_cast<int>(s.x), static_cast<int>(s.y)});
        // The longest mitre, at 45 degrees, reaches 1 / cos 22.5 = 1.082 half widths, so 1.1
        // leaves room for the hull. A track 100 wide gets int(55 + 5) + 2 = 62 units around its
        // centre line, and the hull needs at most 59.1.
        box = box.grown(static_cast<int>(half_width * 1.1 + rounding) + 2);

        Raster core(box), hull(box), ink(box);
        core.paint(centre_line_, half_width - rounding);
        hull.paint(centre_line_, half_width + rounding);
        // A turn below 45 degrees is mitred, and a mitre stands out from the round corner.
        for (const chain_link& link : plot.chain.links())
            if (magnitude(link.turn) < eighth_turn)
                hull.paint(spot(link.point), half_width / std::cos(link.turn.units * radians_per_unit / 2) + rounding);

        // Widths and links are read before plotting, which can drop the chain.
        const double pen_radius = plot.chain.widths().pen_size / 2.0;
        plot.chain.plot_chain(true);
        ink.paint(pen_path(take_calls()), pen_radius);
        EXPECT_EQ(core.beyond(ink), 0) << "bare copper in " << story_;
        EXPECT_EQ(ink.beyond(hull), 0) << "stray ink beside " << story_;
    }

    /// Favours what goes wrong: links shorter than the track is wide, tangent joints, reversals, slivers of arcs.
    void add_random_link(std::mt19937& random) {
        // Both ends are included. The cast comes before low is added, so negative ranges work:
        // -300 to 300 is 0 to 600 less 300.
        const auto between = [&](int low, int high) { return low + static_cast<int>(random() % (high - low + 1)); };
        const Angle turns[] = {no_turn, Angle{between(-300, 300)}, Angle{between(-3000, 3000)},
                               half_turn + Angle{between(-400, 400)}, Angle{between(0, 23039)}};
        const Angle direction = plot.chain.links().back().out_angle + turns[between(0, 4)];
        const int size = between(0, 2) == 0 ? between(0, 20) : between(20, 110);
        if (between(0, 1) == 0) {
            line(polar_to_xy({}, size, direction));
            return;
        }
        const Angle sweeps[] = {Angle{between(1, 600)}, quarter_turn, Angle{between(1, 23040)}, full_turn};
        const Angle sweep = sweeps[between(0, 3)];
        const Side centre_side = between(0, 1) == 0 ? Side::left : Side::right;
        // The centre lies square to the direction of travel, so the arc leaves along that
        // direction. A centre on the left needs a positive sweep.
        arc(polar_to_xy({}, size, towards(centre_side, direction)), centre_side == Side::left ? sweep : -sweep);
    }

    void expect_random_chains_fill(unsigned seed) {
        std::mt19937 random(seed);
        // Stopping at the first failure leaves one story to read.
        for (int chain = 0; chain < 40 && !HasFailure(); ++chain) {
            start(20 + static_cast<int>(random() % 60), 8 + static_cast<int>(random() % 6), {5000, 5000});
            for (auto links = 1 + random() % 5; links > 0; --links)
                add_random_link(random);
            expect_exact_fill();
        }
    }

private:
    Path centre_line_;
    std::string story_;
};

TEST_F(Contour, RandomChainsDrawnInChordsCoverTheTrackAndStayInsideIt) {
    ASSERT_TRUE(load_plotter());
    plot.device.compress_on = true;
    expect_random_chains_fill(1);
}

TEST_F(Contour, RandomChainsDrawnWithTheDevicesArcsCoverTheTrackAndStayInsideIt) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    expect_random_chains_fill(2);
}

TEST_F(Contour, ALargeArcKeepsItsPlaceAndMeetsALineJustOffTheAxis) {
    ASSERT_TRUE(load_plotter());
    start(40, 10, {5000, 5000});
    // This line heads 1.53 degrees up and the arc starts at 0.31. The arc ends at 6.31 and the
    // last line heads 7.41, so both joints have a kink of little more than a degree, and neither
    // may be reported as missed.
    line({300, 8});
    arc({-16, 3000}, degrees(6));
    line({200, 26});
    expect_exact_fill();
    EXPECT_THAT(console.reports, IsEmpty());
}

TEST_F(Contour, AnAcuteCornerIsFilledWithoutASlit) {
    ASSERT_TRUE(load_plotter());
    plot.device.overlap = 25;
    start(100, 16, {5000, 5000});
    line({600, 0});
    line({-600, 150});
    expect_exact_fill();
}

TEST_F(Contour, AKinkBetweenTwoArcsOfAWideTrackGetsNoNotch) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    start(300, 16, {5000, 5000});
    arc({0, 400}, degrees(20));
    // The first arc ends heading 20 degrees and this one starts at 63. The kink of 43 is just
    // under the 45 below which corners are mitred.
    arc(polar_to_xy({}, 400, degrees(20 + 43 + 90)), degrees(20));
    expect_exact_fill();
}

TEST_F(Contour, APenThatCoversTheTrackDrawsOnlyItsCentreLine) {
    ASSERT_TRUE(load_plotter());
    for (const bool fill : {true, false}) {
        // The pen is narrower than the track, 26 against 30, and still counts as covering it.
        start(30, 26, {100, 100});
        line({100, 0});
        line({0, 50});
        plot.chain.plot_chain(fill);
        plot.pen_up_any();
        EXPECT_THAT(take_calls(), ElementsAre("to 100,100", "down", "to 200,100", "to 200,150", "up"));
    }
}

TEST_F(Contour, AnOutlineHasAMitreInsideACornerAnArcOutsideAndEndsWithTheCentreLine) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    // The outline runs 48 / 2 - 10 / 2 = 19 units out, plus the one unit of the outermost pass:
    // 20, hence the start at 100,120. The inner corner is the mitre at 180,120.
    start(48, 10, {100, 100});
    line({100, 0});
    line({0, 100});
    plot.chain.plot_chain(false);
    EXPECT_THAT(take_calls(),
                ElementsAre("to 100,120", "down", "arc 100,100,100,80,180", "to 200,80", "arc 200,100,220,100,90",
                            "to 220,100", "to 220,100", "to 220,200", "arc 200,200,180,200,180", "to 180,120",
                            "to 100,120", "to 100,100", "to 100,100", "to 200,100", "to 200,200"));
}

TEST_F(Contour, AFillEndsWhateverTheOverlapAndThePen) {
    ASSERT_TRUE(load_plotter());
    // A pen of 0 has no width to advance by from pass to pass, so the loop must not rely on pen or
    // overlap alone to reach the centre line, whose end is the last call.
    for (const auto& [overlap, pen] : {std::pair{100, 6}, {32767, 6}, {50, 0}}) {
        plot.device.overlap = overlap;
        start(20, pen, {100, 100});
        line({100, 0});
        plot.chain.plot_chain(true);
        EXPECT_EQ(take_calls().back(), "to 200,100") << overlap;
    }
}

TEST_F(Contour, AFillStopsAfterThePassUnderWayWhenTheRunIsStopped) {
    ASSERT_TRUE(load_plotter("capabilities = 1"));
    console.polls_until_abort = 2;
    start(200, 10, {500, 500});
    line({100, 0});
    plot.chain.plot_chain(true);
    // The last call is a cap 500 - 409 = 91 units from the chain's start, not the centre line that
    // ends a full fill. The chain is dropped all the same.
    EXPECT_EQ(take_calls().back(), "arc 500,500,500,409,180");
    EXPECT_FALSE(plot.chain.has_chain());
}

TEST_F(Contour, AJointWhoseOutlinesMissEachOtherIsReportedOnceAndStillFilled) {
    ASSERT_TRUE(load_plotter());
    start(80, 10, {5000, 5000});
    line({200, 0});
    // The outline lies about 36 units out. Inside the turn that leaves an arc of radius 45 - 36 =
    // 9 around a point on the line, while the line's own outline runs 36 away, so the two cannot
    // meet.
    arc({-45, 0}, quarter_turn);
    expect_exact_fill();
    EXPECT_THAT(console.reports, ElementsAre("missed joint"));
}

TEST_F(Contour, APointDrawsNothingAndALinkWithoutAStartIsFatal) {
    ASSERT_TRUE(load_plotter());
    EXPECT_THROW(plot.chain.extend_chain({1, 1}), std::logic_error);
    EXPECT_THROW(plot.chain.arc_chain({1, 1}, half_turn), std::logic_error);
    start(50, 10, {100, 100});
    // A start alone draws nothing, and unlike a stopped fill it leaves the chain in place.
    plot.chain.plot_chain(true);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_TRUE(plot.chain.has_chain());
}

} // namespace
} // namespace quastell::plotout
