/*
 * Drives a ConsoleDisplay over a recording driver and compares the driver calls it makes with the
 * expected ones. An entry gives a function number and four values. A test sets the driver's
 * replies in device.answers, acts, and reads the log with calls(), which also empties it, so that
 * a check does not see the calls of an earlier one.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/video/display.h"
#include "support/recording_driver.h"
#include "vdx/console_display.h"

#include <gmock/gmock.h>

namespace quastell::vdx {
namespace {

using testing::ElementsAre;

class Console : public test::WithRecordingDriver {
protected:
    Console() {
        device.answers[2] = {.ax = 1, .bx = 640, .cx = 480};
        device.answers[34] = {.bx = 80, .cx = 30};
        EXPECT_TRUE(console.drw_load("test.drv", ""));
        // Drops what loading the driver logged, so that each test starts from an empty list.
        calls();
    }

    schematic::GraphicDisplay display;
    ConsoleDisplay console{display};
};

TEST_F(Console, WritesRunsOfCellsInTheirColours) {
    // A position holds the column above the row: row 1, column 2 gives 2 * 256 + 1 = 513. Colour
    // 0x1E goes out as 158, which is 0x1E + 0x80, while 0x0E and 0x17 pass unchanged.
    const struct {
        CellRun run;
        std::vector<std::string> calls;
    } cases[] = {
        {{DisplayKind::repeat, 1, 2, 2, "-", 0x1E}, {"23:0 513 0 0", "28:158 0 0 0", "31:45 0 0 0", "31:45 0 0 0"}},
        {{DisplayKind::text, 0, 0, 2, "abcdef", 0x0E}, {"23:0 0 0 0", "28:14 0 0 0", "31:97 0 0 0", "31:98 0 0 0"}},
        {{DisplayKind::attribute_only, 0, 0, 2, "", 0x17}, {"23:0 0 0 0", "28:23 0 0 0"}},
    };
    for (const auto& [run, expected] : cases) {
        display_cells(run);
        EXPECT_EQ(calls(), expected);
    }
}

TEST_F(Console, IsTheDisplayTargetOnlyWhileItHasADriver) {
    console.drw_suspend();
    VDSPSRC(0, 0, "x");
    console.drw_resume();
    VDSPSRC(0, 1, "y");
    EXPECT_THAT(calls(), testing::Contains("31:121 0 0 0"));
    console.drw_unload();
    VDSPSRC(0, 2, "z");
    // Column 1 stays blank because y went to the driver.
    EXPECT_EQ(machine.row_text(0), "x z");
}

TEST_F(Console, ClearingARowPutsTheCursorBack) {
    device.answers[23] = {.bx = 0x0705};
    _VDSPSATTR(0x4F);
    console.drw_clrrow(3);
    // 1797 is 0x0705, the position that function 23 answered before the row was cleared.
    EXPECT_THAT(calls(), ElementsAre("23:1 0 0 0", "23:0 3 0 0", "28:207 0 0 0", "24:0 0 0 0", "23:0 1797 0 0"));
}

TEST_F(Console, TheCurrentWindowGivesSizeAndStyle) {
    VSTSETDEF(5, 7, 4, 1, 0);
    VSTSETCUR(2);
    console.drw_save_style();
    drw_window& window = console.drw_open({{1, 2}, 40, 3}, 5);
    // The size is packed too: 3 * 256 + 40 = 808.
    EXPECT_THAT(calls(), ElementsAre("32:0 513 808 4"));
    const auto in_force = [&] { return std::tuple(console.drw_ncols(), console.drw_nrows(), VSTGETCUR()); };

    EXPECT_EQ(console.drw_select(&window), nullptr);
    EXPECT_EQ(in_force(), std::tuple(40, 3, 5));
    EXPECT_EQ(console.drw_origin(), (Point{1, 2}));
    EXPECT_EQ(console.drw_select(nullptr), &window);
    EXPECT_EQ(in_force(), std::tuple(80, 30, 2));

    console.drw_select(&window);
    console.drw_close(window);
    EXPECT_EQ(console.drw_current(), nullptr);
    drw_window other{.type_word = TypeWord(ObjectType::menu)};
    EXPECT_EQ(SYPUSHJMP([&] { console.drw_close(other); }), error_bad_object);
}

TEST_F(Console, AnAreaThatHidThePictureEndsWithARedraw) {
    int redraws = 0;
    console.drw_set_redraw([&] { ++redraws; });
    device.answers[32] = {.ax = 1};
    console.drw_area({}, 0);
    display.graphics().gfx_use_capabilities();
    console.drw_area({}, 9);
    EXPECT_THAT(calls(), ElementsAre("32:0 0 0 0", "33:0 0 0 0", "32:0 0 0 9"));
    EXPECT_EQ(redraws, 0);

    // Replacing one area by another did not redraw. The first end does, and the second finds no
    // area to end.
    console.drw_area_end();
    console.drw_area_end();
    EXPECT_EQ(redraws, 1);
}

} // namespace
} // namespace quastell::vdx
