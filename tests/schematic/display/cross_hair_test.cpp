/*
 * Tests the cursor of the schematic display and the figures that follow it: lines, mark, rubber
 * band and box. The Cursor tests let a raster serve the driver's calls and then look at its
 * pixels. Figures are drawn by exclusive or, so drawing one a second time in the same place and
 * colour removes it, and hiding the cursor must bring back the picture below. The Figures tests
 * leave the screen out and use the registry alone, with figures that write each paint call to a
 * log.
 */
#include "schematic/display/cross_hair.h"
#include "schematic/display/events.h"
#include "schematic/display/raster.h"
#include "support/recording_driver.h"

#include <gmock/gmock.h>

#include <deque>
#include <random>

namespace quastell::schematic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int mark_colour = 14;
constexpr int line_colour = 1;
// Four arms of seven pixels: an arm reaches from 12 to 24 units off the centre, which at two units
// to the pixel is (24 - 12) / 2 + 1 = 7.
constexpr std::size_t small_mark_pixels = 4 * 7;

/// The window shows -200 to 200 both ways, at two units to the pixel.
struct Cursor : test::WithRecordingDriver {
    static constexpr WorldView view{{-200, -200}, 2, {{0, 0}, {200, 200}}, {{-200, -200}, {200, 200}}};

    test::Raster raster;
    GraphicDisplay display;
    CrossHair cursor{display};

    Cursor() {
        device.answers[2] = {.bx = 640, .cx = 480};
        device.observer = [this](const REGSET& call) { raster.serve(call); };
        display.dsp_load("test.drv", "");
        display.set_view(view);
    }

    // Turns world units into pixels, with y running the other way: {40, 20} is pixel 120, 90. The
    // division drops the remainder, so test points have even coordinates.
    int colour_at(Point p) const { return raster.at({100 + p.x / 2, 100 - p.y / 2}); }

    // Three polls at one point are what it takes: after two only the mark is drawn, and the third
    // adds the lines.
    void rest_at(Point p) {
        for (int poll = 0; poll < 3; ++poll)
            cursor.cursor_move(p);
    }
};

TEST_F(Cursor, TheLinesAppearAtRestAndGoWithTheirCoordinate) {
    for (int poll = 0; poll < 2; ++poll) {
        cursor.cursor_move({40, 20});
        EXPECT_EQ(raster.pixels.size(), small_mark_pixels);
    }
    for (const Point arm_end : {Point{16, 20}, {28, 20}, {52, 20}, {64, 20}, {40, -4}, {40, 8}, {40, 32}, {40, 44}})
        EXPECT_EQ(colour_at(arm_end), mark_colour);

    cursor.cursor_move({40, 20});
    for (const Point edge : {Point{-200, 20}, {200, 20}, {40, -200}, {40, 200}})
        EXPECT_EQ(colour_at(edge), line_colour);

    cursor.cursor_move({60, 20});
    EXPECT_EQ(colour_at({200, 20}), line_colour);
    EXPECT_EQ(colour_at({40, 200}), 0);
    rest_at({60, 20});
    cursor.cursor_move({0, 0});
    EXPECT_EQ(raster.pixels.size(), small_mark_pixels);

    EXPECT_FALSE(cursor.cursor_set_nolines(true));
    rest_at({10, 10});
    EXPECT_EQ(raster.pixels.size(), small_mark_pixels);
}

TEST_F(Cursor, TheLargeMarkHasFourArrowsAndWaitsWhileHidden) {
    cursor.cursor_set_nolines(true);
    EXPECT_TRUE(cursor.cursor_hide());
    EXPECT_FALSE(cursor.cursor_set_large(true));
    // The position given while hidden is not taken up: the mark reappears round the origin, from
    // which the ends below are measured. Its pixel count is that of four arrows, each with a shaft
    // from 12 to 50, or 20 pixels, and two barbs from 48 to 24, or 13 each.
    cursor.cursor_move({100, 100});
    EXPECT_THAT(raster.pixels, IsEmpty());

    EXPECT_FALSE(cursor.cursor_show());
    EXPECT_EQ(raster.pixels.size(), 4 * (20 + 13 + 13U));
    for (const Point end : {Point{50, 0}, {12, 0}, {48, 2}, {48, -2}, {24, 12}, {24, -12}})
        for (const int turn : {0, 90, 180, 270})
            EXPECT_EQ(colour_at(rotate_point(end, degrees(turn))), mark_colour);
}

TEST_F(Cursor, TheSetupGivesColoursOnlyInPairsAndSwitchesThePanHook) {
    std::string heard;
    const auto hook = [&](char name) { return [&heard, name](Point p) { heard += name + std::to_string(p.x); }; };
    cursor.cursor_set_move_hook(hook('m'));
    cursor.cursor_set_pan_hook(hook('p'));
    cursor.cursor_set_track_hook(hook('t'));

    // A line colour without a mark colour changes neither, so the line keeps its old colour. The
    // later call gives both, and is made while the cursor is hidden, since exclusive or removes a
    // figure only in the colour it was drawn with.
    cursor.configure({.auto_pan_answer = 'N', .cursor = {.lines = 4}});
    rest_at({2, 0});
    EXPECT_EQ(colour_at({200, 0}), line_colour);
    cursor.cursor_hide();
    cursor.configure({.cursor = {.mark = 2, .lines = 4}});
    cursor.cursor_show();
    rest_at({4, 0});
    EXPECT_EQ(colour_at({200, 0}), 4);
    // Mark and line overlap here, and exclusive or mixes their colours.
    EXPECT_EQ(colour_at({16, 0}), 2 ^ 4);
    // The three polls of a rest are heard once, as the hooks follow changes of position. There is
    // no p2 because the answer N had switched the pan hook off; the second configure() has it back
    // for p4.
    EXPECT_EQ(heard, "t0m2t2m4p4t4");
}

TEST_F(Cursor, WhateverIsDoneHidingItLeavesThePictureAsItWas) {
    for (int y = -200; y <= 200; y += 40)
        display.dsp_world_line({-200, y}, {200, -y}, 0, {.colour = opaque_colour, .mode = 5});
    const auto picture = raster.pixels;

    std::mt19937 random(1);
    // A fixed seed and the plain remainder give the same numbers with each standard library, which
    // the standard distributions do not promise. Points run from -300 to 299 and thus also fall
    // outside the window.
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    const auto anywhere = [&] { return Point{below(600) - 300, below(600) - 300}; };
    const auto any_routing = [&] { return static_cast<Routing>(below(4) - 1); };
    const auto rest_for_long = [&] {
        const Point p = anywhere();
        rest_at(p);
        machine.advance_clock(80);
        rest_at(p);
    };
    // Hides and shows the cursor from inside a move, so the moving code has to cope with being
    // entered again.
    cursor.cursor_set_pan_hook([&](Point) {
        cursor.cursor_hide();
        cursor.cursor_show();
    });
    const std::function<void()> actions[] = {
        [&] { cursor.cursor_move(anywhere()); },
        rest_for_long,
        [&] { cursor.cursor_set_large(below(2) == 0); },
        [&] { cursor.cursor_set_autopan(below(2) == 0); },
        [&] { cursor.crsh_set_anchor(anywhere()); },
        [&] { cursor.figures().crsh_refresh(); },
        [&] { cursor.band().rubber_start(anywhere(), any_routing()); },
        [&] { cursor.band().rubber_set_setting(any_routing()); },
        [&] { cursor.band().rubber_set_colour(below(16)); },
        [&] { cursor.band().rubber_stop(); },
        [&] { cursor.box().rbox_start_here(); },
        [&] { cursor.box().rbox_set_colour(below(16)); },
        [&] { cursor.box().rbox_stop(); },
    };
    for (int round = 0; round < 30; ++round) {
        cursor.cursor_show();
        for (int step = 0; step < 10; ++step)
            actions[below(std::size(actions))]();
        // Ends inside the window with the lines drawn, so that there is something to remove; the
        // check that the picture differs keeps the last one from passing on a blank cursor.
        rest_at({below(100), below(100)});
        ASSERT_TRUE(raster.pixels != picture) << round;
        cursor.cursor_hide();
        ASSERT_TRUE(raster.pixels == picture) << round;
    }
}

TEST_F(Cursor, ABandWithDiagonalsBendsNearTheAxisThatItFollows) {
    const Point anchor{10, -20};
    // Ends and corners are relative to the anchor. For {80, 30} the band runs 50 straight and then
    // 30 diagonally, with the corner at {50, 0}. One unit less, {79, -30}, turns the order round:
    // the diagonal comes first and the corner is {30, -30}.
    const std::pair<Point, Point> ends_and_corners[] = {
        {{100, 30}, {70, 0}},    {{100, 60}, {60, 60}},   {{80, 30}, {50, 0}},  {{79, -30}, {30, -30}},
        {{-30, -100}, {0, -70}}, {{-60, 100}, {-60, 60}}, {{50, 50}, {50, 50}}, {{0, 40}, {0, 40}},
    };
    cursor.band().rubber_start(anchor, Routing::with_diagonals);
    for (const auto& [end, corner] : ends_and_corners) {
        cursor.cursor_move(anchor + end);
        EXPECT_EQ(cursor.band().rubber_corner(), anchor + corner) << end.x << ' ' << end.y;
    }
}

TEST_F(Cursor, AnOrthogonalBandKeepsItsRouteUntilItCrossesAnAxis) {
    cursor.band().rubber_start_here(Routing::with_diagonals);
    cursor.cursor_move({20, 10});
    cursor.band().rubber_set_setting(Routing::orthogonal);
    EXPECT_EQ(cursor.band().rubber_corner(), (Point{0, 10}));

    // The rows build on each other, as the route depends on the pointer's path. From {50, 80} to
    // {50, -80} y changes sign and the corner moves onto y = 0; {90, -10} crosses nothing and
    // keeps that route; {-10, -80} crosses x = 0 and the corner goes there.
    const std::pair<Point, Point> ends_and_corners[] = {
        {{50, 80}, {0, 80}},    {{50, -80}, {50, 0}}, {{90, -10}, {90, 0}},
        {{-10, -80}, {0, -80}}, {{10, 80}, {10, 0}},  {{10, 0}, {10, 0}},
    };
    for (const auto& [end, corner] : ends_and_corners) {
        cursor.cursor_move(end);
        EXPECT_EQ(cursor.band().rubber_corner(), corner) << end.x << ' ' << end.y;
    }
}

TEST_F(Cursor, BandAndBoxAreDrawnFromTheAnchor) {
    cursor.figures().crsh_move({100, 60});
    cursor.band().rubber_start({0, 0}, Routing::with_diagonals);
    EXPECT_THAT(calls(), testing::IsSupersetOf({"12:0 0 0 0", "11:0 1 513 0"}));
    cursor.figures().crsh_redraw();
    // In pixels the end {100, 60} is 150, 70, the corner {60, 60} is 130, 70 and the anchor is
    // 100, 100. The band is drawn as corner to end, then anchor to corner, in colour 8.
    EXPECT_THAT(calls(), ElementsAre("14:0 130 70 0", "16:8 150 70 0", "14:0 100 100 0", "16:8 130 70 0"));
    // Cancels the redraw above. Without it the band would have been drawn an even number of times,
    // and rubber_stop() would put it back on the screen instead of removing it.
    cursor.figures().crsh_redraw();
    cursor.band().rubber_stop();

    calls();
    cursor.band().rubber_start_straight({0, 0});
    EXPECT_THAT(calls(), ElementsAre("14:0 100 100 0", "16:8 150 70 0"));
    cursor.band().rubber_stop();

    cursor.box().rbox_start({-20, -40});
    cursor.box().rbox_set_colour(3);
    for (const Point on_side : {Point{-20, 2}, {100, 2}, {2, -40}, {2, 60}})
        EXPECT_EQ(colour_at(on_side), 3);
}

TEST_F(Cursor, AnInterruptedCommandGetsItsCursorBack) {
    cursor.box().rbox_start({-100, -100});
    cursor.band().rubber_start({-100, -100}, Routing::with_diagonals);
    rest_at({50, 20});
    const auto before = raster.pixels;
    cursor.cursor_save();

    cursor.figures().crsh_clear();
    cursor.cursor_set_large(true);
    cursor.band().rubber_start_straight({7, 7});
    EXPECT_EQ(cursor.band().rubber_set_colour(2), 8);
    cursor.box().rbox_set_colour(2);
    cursor.cursor_hide();
    cursor.cursor_set_colours({3, 4});

    cursor.cursor_restore();
    // Restoring brings back the settings but draws nothing; the picture returns only with
    // cursor_show().
    EXPECT_THAT(raster.pixels, IsEmpty());
    EXPECT_TRUE(cursor.cursor_show());
    EXPECT_TRUE(raster.pixels == before);
}

/// Logs each call as its letter and the mode.
struct LoggedFigure : crshfunc {
    LoggedFigure(std::string& to, char letter, int state) : log(to), name(letter), state_word(state) {}

    int paint(Point, FigureMode mode) override {
        log += name + std::to_string(static_cast<int>(mode));
        return state_word;
    }

    std::string& log;
    char name;
    int state_word;
};

struct Figures : testing::Test {
    platform::ScriptedMachine machine;
    std::string log;
    // The registry is handed figures by reference and finds them again by identity. A deque leaves
    // its elements in place when it grows at the end, where a vector could move them.
    std::deque<LoggedFigure> figures;
    crsh_registry registry;

    /// Figures a, b, c, ..., of which b, d, ... have a rest form.
    void install(int count) {
        for (int index = 0; index < count; ++index)
            registry.crsh_install(figures.emplace_back(log, static_cast<char>('a' + index), index % 2), {});
        log.clear();
    }

    std::string painted() { return std::exchange(log, {}); }

    std::string painted_by_move(int hundredths_later, Point to) {
        machine.advance_clock(hundredths_later);
        registry.crsh_move(to);
        return painted();
    }
};

TEST_F(Figures, TheyRestOnceWhenThePointerHasStoodStillLongEnough) {
    install(2);
    // In the logged mode 1 erases and 0 draws, with 2 added for the rest form, which only b has.
    // The clock counts from the last movement: 79 hundredths bring nothing, the 80th brings b2. A
    // move then erases b in the form it was drawn in, b3, and draws the plain b0.
    EXPECT_EQ(painted_by_move(70, {1, 1}), "a1b1a0b0");
    EXPECT_EQ(painted_by_move(79, {1, 1}), "");
    EXPECT_EQ(painted_by_move(1, {1, 1}), "a1b1a0b2");
    EXPECT_EQ(painted_by_move(200, {1, 1}), "");
    EXPECT_TRUE(registry.crsh_on());
    registry.crsh_redraw();
    EXPECT_EQ(painted(), "a0b2");
    EXPECT_EQ(painted_by_move(0, {2, 1}), "a1b3a0b0");
}

TEST_F(Figures, RemovingOneKeepsTheOthersInOrderWithTheirStateWords) {
    install(5);
    painted_by_move(80, {});
    registry.crsh_uninstall(figures[2]);
    EXPECT_TRUE(registry.crsh_off());
    // Removing c erases it alone, c1; the rest comes from crsh_off(), with b and d still erased in
    // their rest form.
    EXPECT_EQ(painted(), "c1a1b3d3e1");

    registry.crsh_uninstall(figures[0]);
    registry.crsh_redraw();
    EXPECT_FALSE(registry.crsh_off());
    EXPECT_EQ(painted(), "");
}

TEST_F(Figures, MisuseIsReportedAndRegistersNothing) {
    install(crsh_registry::capacity);
    LoggedFigure extra(log, 'X', 0);
    registry.crsh_discard(extra);
    EXPECT_EQ(machine.output(), "");

    // The table is full, yet this is reported as a double entry and not as lack of room. Neither
    // failed call takes over its anchor {5, 5}.
    registry.crsh_install(figures[3], {5, 5});
    registry.crsh_install(extra, {5, 5});
    registry.crsh_uninstall(extra);
    for (const char* message : {"Double entry of 'crshfunc': crsh1 (", "Out of 'crshfunc' array: crsh1 (",
                                "Attempt to remove a not installed crshfunc: crsh1 ("})
        EXPECT_THAT(machine.output(), HasSubstr(message));
    EXPECT_EQ(registry.anchor(), Point{});

    registry.crsh_uninstall(figures[0]);
    painted();
    EXPECT_FALSE(registry.crsh_on());
    // The 19 letters b to t are what is left of 20; neither X nor a second d got in.
    EXPECT_EQ(painted(), "b0c0d0e0f0g0h0i0j0k0l0m0n0o0p0q0r0s0t0");
}

TEST_F(Figures, AWaitingMovementForcesRedrawsUntilAForeignEvent) {
    install(1);
    evq_set_masks(all_events);
    // The steps share one state and must keep their order. A waiting pointer_position starts
    // forced redraws at an unchanged point; they go on through the key and the empty queue until
    // the value event ends them. A waiting button counts as input but starts none.
    const struct {
        std::optional<EventType> waiting;
        bool pending;
        std::string_view painted;
    } steps[] = {
        {std::nullopt, false, ""},
        {EventType::pointer_buttons, true, ""},
        {EventType::pointer_position, true, "a1a0"},
        {EventType::key, true, "a1a0"},
        {std::nullopt, false, "a1a0"},
        {EventType::value, false, ""},
    };
    for (const auto& step : steps) {
        if (step.waiting)
            evq_post({*step.waiting});
        EXPECT_EQ(registry.crsh_input_pending(), step.pending);
        EXPECT_EQ(painted_by_move(0, {}), step.painted);
        evq_take();
    }
    machine.press("k");
    EXPECT_TRUE(registry.crsh_input_pending());
}

} // namespace
} // namespace quastell::schematic
