/*
 * Drives a GraphicDisplay against a recording driver and compares, as text, the calls that reach
 * that driver. An entry such as "14:0 30 60 0" gives the function number from the low byte of ax,
 * then the high byte of ax, then bx, cx and a last register. Taking the record with calls() also
 * empties it, so a test first drops what its setup sent and later looks at what is left. Answers
 * are put into the device by function number before the call that needs them.
 */
#include "foundation/support/core/integers.h"
#include "foundation/support/keyboard/keyboard.h"
#include "schematic/display/events.h"
#include "schematic/display/graphic_display.h"
#include "support/recording_driver.h"

#include <gmock/gmock.h>

namespace quastell::schematic {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One pixel covers 10 world units and y is turned over: world (1100, 0) becomes x = 20 + 100 / 10
// = 30 and y = 110 - 500 / 10 = 60.
constexpr WorldView view{
    .origin = {1000, -500}, .scale = 10, .window = {{20, 10}, {120, 110}}, .clip = {{1000, -500}, {2000, 500}}};

struct Display : test::WithRecordingDriver {
    GraphicDisplay display;

    // The answer to function 2 has to be in place before the load asks for it. The last calls()
    // drops the load's own traffic.
    void load(std::uint16_t capabilities = 0) {
        device.answers[2] = {.ax = capabilities, .bx = 640, .cx = 480};
        ASSERT_TRUE(display.dsp_load("test.drv", ""));
        calls();
    }
};

TEST_F(Display, ExecutableDriversLoadAndFeedTheEventQueue) {
    std::string executable = "MZ";
    for (const int word : {0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 28, 0, 0, 0}) // one page, a header of 32 bytes
        append_u16(executable, word);
    machine.write_file("test.exe", executable + driver_image);
    device.answers[2] = {.bx = 640, .cx = 480}; // the screen's size, and also the pointer's position
    evq_set_masks(all_events);
    Point screen;
    ptr_set_hook_4([&](const input_event& event) { screen = {event.values[0], event.values[1]}; });

    ASSERT_TRUE(display.dsp_load("test.exe", "test.exe"));
    // The same file serves both arguments, so function 0 is called twice here and function 1 twice
    // on unloading.
    EXPECT_THAT(calls(), ElementsAre("0:0 0 0 0", "2:0 0 0 0", "0:0 0 0 0"));
    machine.press("k");
    for (int event = 0; event < 3; ++event)
        evq_dispatch();
    EXPECT_EQ(screen, (Point{640, 480}));
    EXPECT_EQ(ptr_get(), (PointerState{{640, 480}}));
    // Peeking leaves the key in the queue, so KBNEC still gets it.
    EXPECT_EQ(evq_key_peek(), 'k');
    EXPECT_EQ(KBNEC(), 'k');

    calls();
    display.dsp_unload();
    EXPECT_THAT(calls(), ElementsAre("1:0 0 0 0", "1:0 0 0 0"));
}

TEST_F(Display, TextGoesOutCharacterByCharacter) {
    load();
    device.answers[23] = {.bx = 0x0A05};
    display.dsp_text_colours(2, 1);
    // Unchanged colours send nothing. The pair before it went out as 18, which is 1 * 16 + 2.
    display.dsp_text_colours(unchanged, unchanged);
    display.dsp_put_string("a\xE9");
    display.dsp_text_clear_eol();
    display.dsp_text_clear();
    // The answer 0x0A05 holds the column-like value 5 in its low byte and 10 in its high byte.
    EXPECT_EQ(display.dsp_get_cursor(), (ScreenPosition{5, 10}));
    EXPECT_EQ(display.dsp_cursor_aux(0x107), 5);
    EXPECT_THAT(calls(), ElementsAre("28:18 0 0 0", "31:97 0 0 0", "31:233 0 0 0", "25:0 0 0 0", "24:0 0 0 0",
                                     "23:1 0 0 0", "23:2 7 0 0"));
}

TEST_F(Display, AResumedDriverIsToldEverythingAgain) {
    load();
    const auto draw = [&] {
        display.dsp_style({.colour = reversible_colour});
        display.dsp_text_colours(2, 1);
        display.dsp_line({1, 2}, {3, 4}, 1);
        return calls();
    };
    const auto at_first = draw();
    display.dsp_suspend();
    display.dsp_resume();
    // Drops what suspending and resuming sent. Without forgetting the remembered style and
    // colours, the second drawing would send fewer calls than the first.
    calls();
    EXPECT_EQ(draw(), at_first);
}

TEST_F(Display, ALineIsClippedThenScaledAndTurnedOver) {
    load();
    EXPECT_FALSE(display.dsp_world_line({1100, 0}, {1200, 0}, 0, {.colour = 5}));
    display.set_view(view);
    // The line's bounding box overlaps the clip area, but at x = 1000 the line is already at y =
    // 550, above the limit of 500, so nothing may be sent.
    EXPECT_FALSE(display.dsp_world_line({900, 450}, {1050, 600}, 0, {.colour = 5}));
    EXPECT_THAT(calls(), IsEmpty());

    // Clipping at y = 500 ends the line at x = 1999, which rounds to pixel 120. The start is 1.4
    // and 1.5 pixels from the origin, giving 20 + 1 and 110 - 2. The width 25 becomes 3.
    EXPECT_TRUE(display.dsp_world_line({1014, -485}, {3014, 1515}, 25, {.pattern = 1, .colour = 5, .mode = 3}));
    EXPECT_THAT(calls(), ElementsAre("12:5 0 0 0", "11:0 3 513 0", "14:0 21 108 0", "16:67 120 10 0"));
}

TEST_F(Display, AViewMayBeWiderThanSixteenBits) {
    load();
    // The line is 60000 units long, more than 16 bits hold, yet it must still scale to 600 pixels.
    display.set_view({{-30000, 0}, 100, {{0, 0}, {600, 400}}, {{-30000, 0}, {30000, 30000}}});
    display.dsp_world_line({-30000, 0}, {30000, 0}, 0, {});
    EXPECT_EQ(calls().back(), "16:15 600 400 0");
}

TEST_F(Display, ADriverThatScalesGetsDrawingCoordinates) {
    load(1);
    display.graphics().gfx_use_capabilities();
    display.set_view(view);
    // Only clipping is applied here, from x = 0 to 1000. Width and y go out as they are.
    display.dsp_world_line({0, 7}, {1500, 7}, 25, {});
    EXPECT_THAT(calls(), ElementsAre("11:0 25 512 0", "14:0 1000 7 0", "16:15 1500 7 0"));
}

TEST_F(Display, ABoxIsOneOperationOnlyWhenOpaqueAndInside) {
    load();
    display.set_view(view);
    // Sends the default style and colour in advance, so that the opaque cases list drawing calls
    // alone. The reversible case has to change the mode and so begins with function 12.
    display.dsp_line({}, {}, 0);
    const struct {
        Point corner;
        Point opposite;
        int colour;
        std::vector<std::string> sent;
    } cases[] = {
        {{1100, 0}, {1200, 100}, opaque_colour, {"14:0 30 60 0", "35:15 40 50 0"}},
        {{2500, 100}, {1100, 0}, opaque_colour, {"14:0 30 60 0", "35:15 120 50 0"}},
        {{1100, 0}, {2500, 600}, opaque_colour, {"14:0 30 60 0", "16:15 30 10 0", "14:0 30 60 0", "16:15 120 60 0"}},
        {{2100, 0}, {2200, 100}, opaque_colour, {}},
        {{3000, 600}, {0, -600}, opaque_colour, {}},
        {{1100, 0},
         {1200, 100},
         reversible_colour,
         {"12:0 0 0 0", "14:0 30 60 0", "16:15 30 50 0", "14:0 30 50 0", "16:15 40 50 0", "14:0 40 60 0",
          "16:15 40 50 0", "14:0 30 60 0", "16:15 40 60 0"}},
    };
    // In the third case just the left and bottom edges cross the clip area. In the fifth the box
    // surrounds it, so no edge is visible.
    for (const auto& [corner, opposite, colour, sent] : cases) {
        calls();
        display.dsp_world_box(corner, opposite, {.colour = colour});
        EXPECT_EQ(calls(), sent);
    }
}

} // namespace
} // namespace quastell::schematic
