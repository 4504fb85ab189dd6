/*
 * Checks pads, traces and their contacts on a schematic sheet, partly against a slow model in real
 * numbers and partly against small hand-made cases. The random tests fill the sheet and a list of
 * figures in step, and the data word of a found trace leads back to its figure. Each search is
 * then repeated by measuring every figure, with a small allowance where an arc is modelled by a
 * chain. The later tests pin down limits, ties, keys, and what may be removed or added during a
 * walk. Random numbers come from one generator, so the order of the draws decides the sheets.
 */
#include "foundation/support/core/errors.h"
#include "schematic/drawing.h"
#include "schematic/edit/trace_editing.h"
#include "schematic/wiring/trace_contact.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <set>

namespace quastell::schematic {
namespace {

using Spot = std::complex<double>;

/// The model that the searches are judged by: a figure is a chain of straight pieces in real numbers.
using Figure = std::vector<Spot>;

Spot spot(Point p) {
    return {static_cast<double>(p.x), static_cast<double>(p.y)};
}

// Dividing by b - a turns and scales the piece so that it runs from 0 to 1, and the real part is
// then the foot of the perpendicular. Clamping moves a foot beyond the piece back to its nearer
// end. For p = (3, 4) on the piece from (0, 0) to (10, 0), `along` is 0.3 and the gap is 4.
double gap(Spot p, Spot a, Spot b) {
    // A piece of no length would divide by zero, so it counts as the point a.
    const double along = a == b ? 0 : std::clamp(((p - a) / (b - a)).real(), 0.0, 1.0);
    return std::abs(p - (a + along * (b - a)));
}

// The gap between two pieces is 0 where they cross, and otherwise is found at one of the four
// ends.
double gap(Spot a, Spot b, Spot c, Spot d) {
    // The imaginary part is the cross product, whose sign tells on which side of the line p lies.
    const auto side = [](Spot p, Spot from, Spot to) { return (std::conj(to - from) * (p - from)).imag(); };
    // Both products must be negative: the ends of each piece lie on opposite sides of the other. A
    // mere touch gives 0 here and is left to the end distances, which then come out as 0 too.
    if (side(a, c, d) * side(b, c, d) < 0 && side(c, a, b) * side(d, a, b) < 0)
        return 0;
    return std::min({gap(a, c, d), gap(b, c, d), gap(c, a, b), gap(d, a, b)});
}

// A line whose two ends are equal measures from a point. A figure of fewer than two points has no
// pieces and leaves the result at 1e9.
double gap(const gline& line, const Figure& figure) {
    double least = 1e9;
    for (std::size_t i = 1; i < figure.size(); ++i)
        least = std::min(least, gap(spot(line.first()), spot(line.second()), figure[i - 1], figure[i]));
    return least;
}

class Wiring : public Drawing {
protected:
    // Both limits can be drawn.
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }

    /// Horizontal, vertical, rising, falling or at any angle.
    gline random_segment(Point near, int directions = 5) {
        const int length = between(1, 150);
        // All five runs are worked out before one is picked, so each segment takes the same number
        // of calls to `between`, whatever its direction. With `directions` at 4 the last run, at
        // any angle, cannot be picked.
        const Point runs[] = {
            {length, 0}, {0, length}, {length, length}, {length, -length}, {length, between(-150, 150)}};
        const Point from = near + Point{between(-300, 300), between(-300, 300)};
        return {from, from + runs[between(0, directions - 1)]};
    }

    /// The data word of each trace is its place in `figures`.
    void scatter_traces(Point near) {
        // A trace that the store refuses adds no figure, so the next attempt takes the same data
        // word again and the numbering keeps no holes.
        while (figures.size() < 150) {
            const TraceValues values{.data_word = static_cast<std::uint16_t>(figures.size()),
                                     .flags = random() % 3 == 0};
            const gline ends = random_segment(near);
            // About one in eight becomes an arc, which uses only the first point of `ends` as its
            // centre.
            if (random() % 8 == 0)
                add_arc({ends.first(), between(5, 80), degrees(between(0, 359)), degrees(between(10, 360))}, values);
            else if (trc_store(traces, {ends, TraceClass::connection, values}))
                figures.push_back({spot(ends.first()), spot(ends.second())});
        }
    }

    void add_arc(const garc& arc, const TraceValues& values) {
        trc_store_arc(traces, arc, TraceClass::connection, values);
        // `values` was filled in before this figure is added, so its data word equals the index
        // that the figure gets here.
        Figure& figure = figures.emplace_back();
        // Forty chords stand for the arc. Even for a full circle of the largest radius, 80, each
        // chord spans 9 degrees and strays from the curve by about 0.25, well within the
        // allowances of the tests.
        for (int step = 0; step <= 40; ++step) {
            // Dividing by 40.0 keeps the fraction of a unit, so the points of the model are not
            // rounded to whole units of angle.
            const double turns = (arc.start().units + arc.sweep().units * step / 40.0) / full_turn.units;
            figure.push_back(spot(arc.centre()) + std::polar<double>(arc.radius(), 2 * std::numbers::pi * turns));
        }
    }

    // The trace is made but not yet entered in the store, so searches do not meet it until
    // `trc_enter` is called. The net becomes its data word.
    trace made(Point from, Point to, int net = 0, bool bus = false) {
        return traces.trc_make({{from, to}, TraceClass::connection, {static_cast<std::uint16_t>(net), bus}});
    }

    // The fixed seed gives the same draws in each run, so a failing round can be repeated.
    std::mt19937 random{7};
    TraceStore& traces = sheet.traces;
    std::vector<Figure> figures;
};

/// Sheets about the origin, and far out where the keys of the diagonals near the end of 16 bits.
class RandomWiring : public Wiring, public testing::WithParamInterface<Point> {};
INSTANTIATE_TEST_SUITE_P(Places, RandomWiring, testing::Values(Point{0, 0}, Point{20000, -11700}));

// A sweep may show more than the model calls near, but must miss nothing that is near and show
// nothing twice.
TEST_P(RandomWiring, ASweepMeetsEveryTraceWithinItsToleranceOnce) {
    scatter_traces(GetParam());
    int near_in_all = 0;
    for (int round = 0; round < 200; ++round) {
        const gline segment = random_segment(GetParam());
        const int tolerance = between(0, 20);
        std::multiset<int> met;
        // Every fourth round sweeps the whole box. The visitor returns true so that the sweep goes
        // on to the end.
        trc_sweep(traces, segment, round % 4 == 0 ? SweepMode::box : SweepMode::segment, tolerance,
                  TraceClass::connection, all_kinds,
                  [&](const trace& found) { return met.insert(found.data_word()), true; });
        // Since extra traces are allowed below, a sweep that simply showed everything would pass
        // without this limit of half the traces.
        EXPECT_LT(met.size(), figures.size() / 2);
        for (int n = 0; n < std::ssize(figures); ++n) {
            // A figure of more than two points is an arc. Its chain is not exact, so it must be
            // nearer by 1 before the sweep is bound to find it.
            const double rounding = figures[n].size() > 2 ? 1 : 0;
            const bool near = gap(segment, figures[n]) + rounding <= tolerance;
            near_in_all += near;
            ASSERT_TRUE(near ? met.count(n) == 1 : met.count(n) <= 1) << "round " << round << ", trace " << n;
        }
    }
    // Guards against a run in which hardly any trace was near and the check above proved little.
    EXPECT_GT(near_in_all, 300);
}

// Distances are compared, not the traces themselves, because two traces may be equally near within
// the rounding.
TEST_P(RandomWiring, TheNearestTraceIsTheNearest) {
    scatter_traces(GetParam());
    constexpr double rounding = 1.5;
    int hits = 0;
    for (int round = 0; round < 300; ++round) {
        const Point point = random_segment(GetParam()).first();
        const int reach = between(3, 40);
        double least = 1e9;
        for (const Figure& figure : figures)
            least = std::min(least, gap({point, point}, figure));
        const std::optional<NearestTrace> nearest = trc_nearest(traces, point, reach, TraceClass::connection);
        if (!nearest) {
            // Finding nothing is right only if the model has nothing clearly inside the reach.
            EXPECT_GT(least, reach - rounding);
            continue;
        }
        ++hits;
        EXPECT_LE(nearest->trc_nearest_dist(), reach);
        EXPECT_NEAR(std::sqrt(nearest->trc_nearest_sq), least, rounding);
        // Measures the trace that was returned, so a right distance reported with the wrong trace
        // fails as well.
        EXPECT_NEAR(gap({point, point}, figures[nearest->found.data_word()]), least, rounding);
    }
    EXPECT_GT(hits, 100);
}

TEST_P(RandomWiring, PadSearchesAgreeWithLookingAtEveryPad) {
    std::set<Point> dots;
    for (int n = 0; n < 400; ++n) {
        const Point point = random_segment(GetParam()).first();
        // Storing must succeed just when the point is new, as inserting in the set does. Repeated
        // points thus test that a place holds one pad.
        EXPECT_EQ(pad_store(sheet.pads, point, {}).has_value(), dots.insert(point).second);
    }
    for (int round = 0; round < 100; ++round) {
        const gline segment = random_segment(GetParam());
        const int reach = between(0, 30);
        std::set<Point> met;
        sheet.pads.pad_sweep(segment, reach, [&](const pad& found) { return met.insert(found.position()).second; });
        std::int64_t least = nothing_near;
        for (const Point point : dots) {
            // Checks one direction only: pads within reach must be met, and others may be.
            ASSERT_TRUE(met.contains(point) || gap(spot(point), spot(segment.first()), spot(segment.second())) > reach);
            least = std::min(least, dist_squared(point, segment.first()));
        }
        const std::optional<NearestPad> nearest = sheet.pads.pad_nearest(segment.first(), reach);
        // The reach itself still counts: with a reach of 30, a squared distance of 900 is found
        // and 901 is not. Both sides become -1 when nothing is near.
        EXPECT_EQ(nearest ? nearest->distance_sq : -1, least <= reach * reach ? least : -1);
    }
}

TEST_F(Wiring, OnlyADiagonalSweepLeavesOutThePadsInTheCornersOfItsBox) {
    // The pad at (100, 0) is a corner of the box about the diagonal, but lies some 71 units from
    // the diagonal itself, far beyond the tolerance of 5.
    pad corner = sheet.pads.pad_make({100, 0}, {});
    sheet.pads.pad_enter(corner);
    const auto stop = [](const pad&) { return false; };
    EXPECT_TRUE(sheet.pads.pad_sweep({{0, 0}, {100, 100}}, 5, stop));
    // One unit off the true diagonal, the pad is visited; the visitor returns false, and so does
    // the sweep.
    EXPECT_FALSE(sheet.pads.pad_sweep({{0, 0}, {100, 99}}, 5, stop));
}

TEST_F(Wiring, ContactsOnAGridAreWhatTheEndsSay) {
    const auto on_grid = [&] {
        const Point from{50 * between(0, 3), 50 * between(0, 3)};
        const int length = 50 * between(1, 3);
        const Point runs[] = {{length, 0}, {0, length}, {length, length}, {length, -length}};
        return made(from, from + runs[between(0, 3)], between(0, 1), between(0, 1) == 1);
    };
    const auto ends_on = [](const trace& ending, const trace& other) {
        const auto on = [&](Point p) {
            return gap(spot(p), spot(other.trc_ends().first()), spot(other.trc_ends().second())) < 0.1;
        };
        return on(ending.trc_ends().first()) || on(ending.trc_ends().second());
    };
    std::set<Contact> seen;
    for (int round = 0; round < 2000; ++round) {
        const trace a = on_grid();
        const trace b = on_grid();
        const bool meet = gap(a.trc_ends(), {spot(b.trc_ends().first()), spot(b.trc_ends().second())}) < 0.1;
        const bool one_net = a.data_word() == b.data_word();
        ASSERT_EQ(trc_touch(a, b, sheet.settings), !meet ? Touch::none : one_net ? Touch::same_net : Touch::other_net);
        // Two of one kind may overlap along a line, which the expectations below do not describe.
        // Only their touch is checked.
        if (meet && a.kind() == b.kind())
            continue;
        // Crossing without an end on the other trace needs one net. Ends decide first, whatever
        // the nets: both ways is end to end, one way is end on middle, except that a bus ending on
        // a wire makes no contact.
        Contact expected = meet && one_net ? Contact::crossing : Contact::none;
        if (ends_on(a, b) && ends_on(b, a))
            expected = Contact::end_to_end;
        else if (ends_on(a, b))
            expected = a.is_bus() && !b.is_bus() ? Contact::none : Contact::end_on_middle;
        else if (ends_on(b, a))
            expected = b.is_bus() && !a.is_bus() ? Contact::none : Contact::end_on_middle;
        ASSERT_EQ(trc_contact(a, b, sheet.settings), expected) << round;
        seen.insert(expected);
    }
    // All four outcomes must have come up, or some branch above was never tried.
    EXPECT_EQ(seen.size(), 4U);
}

// The bus is 20 wide and a wire 8, so a wire touches over a gap of 8 but not 9. Two buses would
// reach 20 by width, and the cap stops them at 12.
TEST_F(Wiring, TracesTouchAcrossTheThinnerWidthAndAtMostTwelveUnits) {
    sheet.settings.wire_width = 8;
    sheet.settings.bus_width = 20;
    const trace bus = made({0, 0}, {100, 0}, 0, true);
    const struct {
        int gap;
        bool bus;
        Contact contact;
    } cases[] = {{8, false, Contact::end_to_end},
                 {9, false, Contact::none},
                 {12, true, Contact::end_to_end},
                 {13, true, Contact::none}};
    for (const auto& [gap, is_bus, contact] : cases)
        EXPECT_EQ(trc_contact(bus, made({100 + gap, 0}, {200, 0}, 0, is_bus), sheet.settings), contact) << gap;
    // A wire lying back along the whole bus makes no contact, although both of its ends are on the
    // bus.
    EXPECT_EQ(trc_contact(bus, made({100, 0}, {0, 0}), sheet.settings), Contact::none);
    EXPECT_EQ(trc_distance_sq(bus, bus), nothing_near);
}

TEST_F(Wiring, TheClosestPointsOfAnArcAndALineComeInTheOrderAsked) {
    // The upper half of a circle of radius 50 comes nearest to the line y = 52 at (0, 50). The
    // line y = 30 cuts it twice, at x = -40 and x = 40.
    const trace arc = traces.trc_make_arc({{0, 0}, 50, no_turn, half_turn}, TraceClass::connection, {});
    const trace line = made({-100, 52}, {100, 52});
    EXPECT_EQ(trc_closest_points(arc, line)->on_first, (Point{0, 50}));
    EXPECT_EQ(trc_closest_points(line, arc)->on_first, (Point{0, 52}));
    EXPECT_THAT(trc_intersections(arc, made({-100, 30}, {100, 30})), testing::Property(&Meeting::count, 2));
}

TEST_F(Wiring, ASpanIsKeyedByLineAndStart) {
    // Along this diagonal x + y stays 35, which names the line, while x - y runs from -15 at (10,
    // 25) to 25 at (30, 5). The ends come back in that order, not as given.
    EXPECT_EQ(made({30, 5}, {10, 25}).span(), (Span{35, -15, 25}));
    EXPECT_EQ(made({30, 5}, {10, 25}).trc_ends(), gline({10, 25}, {30, 5}));
    EXPECT_EQ(made({10, 20}, {10, 20}).kind(), TraceKind::vertical);

    load(wire({10, 0}, {50, 0}, 1));
    // The twin starts where the stored wire does and is refused although it is longer. Starting
    // one unit earlier is enough to be accepted.
    trace twin = made({10, 0}, {90, 0});
    trace longer = made({9, 0}, {90, 0});
    EXPECT_FALSE(traces.trc_enter(twin));
    EXPECT_TRUE(traces.trc_enter(longer));
    EXPECT_TRUE(twin.detached());
}

TEST_F(Wiring, NearestSearchesFilterAndKeepTheFirstOfEquals) {
    load(wire({0, 10}, {100, 10}, 1) + wire({0, -10}, {100, -10}, 2) + wire({0, 20}, {100, 20}, 3, true));
    const auto net_of = [](const std::optional<NearestTrace>& nearest) {
        return nearest ? nearest->found.data_word() : -1;
    };
    // Nets 1 and 2 are both 10 away, and the one loaded first wins. A reach of 10 includes them,
    // and 9 does not.
    EXPECT_EQ(net_of(trc_nearest(traces, {50, 0}, 10, TraceClass::connection)), 1);
    EXPECT_EQ(net_of(trc_nearest(traces, {50, 0}, 9, TraceClass::connection)), -1);
    EXPECT_EQ(net_of(trc_nearest(traces, {50, 0}, 30, TraceClass::drawing)), -1);
    EXPECT_EQ(net_of(trc_nearest(traces, {50, 0}, 30, TraceClass::connection, TraceKind::vertical)), -1);
    EXPECT_EQ(net_of(trc_nearest_on_net(traces, {50, 0}, 30, TraceClass::connection, 2)), 2);
    EXPECT_EQ(net_of(trc_nearest_bus(traces, {50, 0}, 30, TraceClass::connection, true)), 3);
}

TEST_F(Wiring, AVisitorMayRemoveEveryTraceAndNothingIsLeft) {
    scatter_traces({});
    int visited = 0;
    traces.trc_walk(TraceClass::connection, all_kinds, [&](trace& found) {
        ++visited;
        EXPECT_TRUE(traces.trc_remove(found));
        EXPECT_FALSE(traces.trc_remove(found));
        // The inner walk looks for the trace just removed. Were it still there, the false result
        // would also stop the outer walk and leave `visited` short.
        return traces.trc_walk(TraceClass::connection, found.kind(),
                               [&](const trace& other) { return !trc_same(found, other); });
    });
    EXPECT_EQ(visited, std::ssize(figures));
    const TraceCounts counts = traces.counts();
    EXPECT_EQ(counts.indexed + counts.all_angle + counts.arcs + counts.handles + sheet.cnodes.in_use(), 0);
}

TEST_F(Wiring, AListWalkSeesNeitherWhatItAddsNorWhatItRemovesAhead) {
    load(wire({0, 0}, {10, 1}, 1) + wire({0, 0}, {10, 2}, 2) + wire({0, 0}, {10, 3}, 3));
    const auto nets_walked = [&](FunctionRef<void(trace&)> also) {
        std::string nets;
        traces.trc_walk(TraceClass::connection, all_kinds, [&](trace& found) {
            nets += std::to_string(found.data_word());
            also(found);
            return true;
        });
        return nets;
    };
    EXPECT_EQ(nets_walked([&](trace& found) {
                  // The changes are made once, on the first trace: the third is removed, the first
                  // is taken out and put back, and a fourth is added. The walk still gives just 1
                  // and 2.
                  if (found.data_word() != 1)
                      return;
                  // Removal goes by what the trace is, so a separately made equal one removes the
                  // stored one.
                  trace like_the_last = made({0, 0}, {10, 3});
                  EXPECT_TRUE(traces.trc_remove(like_the_last));
                  EXPECT_TRUE(traces.trc_remove(found) && traces.trc_enter(found));
                  trc_store(traces, {{{0, 0}, {10, 4}}, TraceClass::connection, {4}});
              }),
              "12");
    EXPECT_EQ(nets_walked([](trace&) {}), "124");
    EXPECT_EQ(traces.counts().all_angle, 3);

    // Ending a sweep on a fresh list is reported as a message and does not stop the program.
    TraceList(host, {}).end_sweep();
    EXPECT_EQ(host.messages, "vector sweep error\n");
}

TEST_F(Wiring, AHandleThatWasFreedIsABadObject) {
    trace line = made({0, 0}, {10, 0});
    pad dot = sheet.pads.pad_make({}, {});
    line.trc_free();
    dot.pad_free();
    // `SYPUSHJMP` gives back the error raised inside the call, so the test can go on and see that
    // nothing was entered.
    EXPECT_EQ(SYPUSHJMP([&] { traces.trc_enter(line); }), error_bad_object);
    EXPECT_EQ(SYPUSHJMP([&] { sheet.pads.pad_enter(dot); }), error_bad_object);
    EXPECT_EQ(traces.counts().indexed + sheet.pads.pads_in_use(), 0);
}

TEST_F(Wiring, APadIsAtAPointOnlyWithinItsOwnDot) {
    load("*V 0\n0 1 0 0\n100 2 1 0;\n");
    // A dot limits the hit even when the reach is larger: 6 units from the first pad is on it and
    // 7 is not, with 20 allowed. At (10, 100) it is the reach that decides.
    EXPECT_TRUE(sheet.pads.pad_at({6, 0}, 20));
    EXPECT_FALSE(sheet.pads.pad_at({7, 0}, 20));
    EXPECT_TRUE(sheet.pads.pad_at({10, 100}, 20));
    EXPECT_FALSE(sheet.pads.pad_at({10, 100}, 9));

    std::vector<int> values;
    sheet.pads.pad_walk_in({{10, 11}, {50, 90}},
                           [&](const pad& dot) { return values.push_back(dot.data().value), true; });
    EXPECT_THAT(values, testing::ElementsAre(2));
}

} // namespace
} // namespace quastell::schematic
