/*
 * Checks the window layer by writing through it and reading the cells of the scripted screen.
 * WNDSTART takes over the video interrupt and WNDSTOP hands it back, so both the library's own
 * output calls and raw video calls end up in the active window. Being active and being in front
 * are separate states: output goes to the active window even if it is hidden, and only windows
 * that have been put on top appear on the screen. The last tests work below that layer, on the
 * cell buffer and the row writer.
 */
#include "foundation/geom/point.h"
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/system/gate.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/ui_test.h"
#include "foundation/ui/window/virtual_screen.h"

#include <algorithm>
#include <random>

namespace quastell::test {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Not;

// The registers come in by value, are changed by the interrupt and go back as the result, so a
// caller can compare them directly.
REGSET video_call(REGSET registers) {
    SYIVEXE(platform::video_interrupt, registers);
    return registers;
}

struct Windows : testing::Test {
    platform::ScriptedMachine machine;

    Windows() { WNDSTART(); }

    /// In front and active.
    static Window show(ScreenArea area, bool boxed = false) {
        // A newly opened window is neither shown nor active. WNDTOP and WNDACTV do these two
        // things one by one.
        Window window = boxed ? open_boxed_window(area, 0) : WNDOPEN(area, 0);
        WNDTOP(window.get());
        WNDACTV(window.get());
        return window;
    }

    ScreenPosition hardware_cursor() const { return {machine.screen().cursor_row, machine.screen().cursor_column}; }
};

// Random steps are applied to the windows and to a simple model side by side, and after each step
// all 2000 cells are compared. The seed is fixed, so a failure comes back at the same step.
TEST_F(Windows, TheScreenIsAlwaysWhatPaintingFromBackToFrontWouldGive) {
    struct Model {
        Window window;
        ScreenArea area;
        char fill = ' ';
    };
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % static_cast<unsigned>(limit)); };
    // Rows run from 0 to 25 - height and columns from 0 to 80 - width, so a window fits on the
    // screen and is never moved by the library, which the model would not know about.
    const auto place_for = [&](int height, int width) {
        return ScreenArea{below(26 - height), below(81 - width), height, width};
    };

    for (const int method : {0, +write_through_bios, +write_in_retrace}) {
        VIDSETMETHOD(method);
        std::vector<Model> hidden, shown; // The last one shown is in front.
        for (int step = 0; step < 60; ++step) {
            std::vector<Model>& pile = !hidden.empty() && below(3) == 0 ? hidden : shown;
            // An empty pile gets a window here, so the choice that follows always has one to pick.
            if (pile.size() < 4) {
                const ScreenArea area = place_for(1 + below(12), 1 + below(40));
                pile.push_back({&pile == &shown ? show(area) : WNDOPEN(area, 0), area});
            }
            const auto chosen = pile.begin() + below(to_int(pile.size()));
            // A hidden window can be chosen too. Its fill must then stay off the screen until the
            // window is put on top.
            WNDACTV(chosen->window.get());
            chosen->fill = static_cast<char>('a' + step % 26);
            for (int row = 0; row < chosen->area.height; ++row)
                VDSPCRCN(row, 0, 80, chosen->fill);

            if (const int action = below(4); action == 0) {
                chosen->area = place_for(chosen->area.height, chosen->area.width);
                WNDMOVE(WindowChange::move_to, chosen->area.row, chosen->area.column);
            } else {
                // Action 1 puts the window in front, 2 hides it, and 3 does neither, so taken goes
                // out of scope and closes it. The model is moved out before erase because chosen
                // is not valid afterwards.
                Model taken = std::move(*chosen);
                pile.erase(chosen);
                if (action == 1)
                    WNDTOP(shown.emplace_back(std::move(taken)).window.get());
                else if (action == 2)
                    WNDHIDE(hidden.emplace_back(std::move(taken)).window.get());
            }

            for (int row = 0; row < 25; ++row)
                for (int column = 0; column < 80; ++column) {
                    // Searching from the back of the vector finds the frontmost window over the
                    // cell. Where there is none, the desktop shows a blank.
                    const auto owner = std::find_if(shown.rbegin(), shown.rend(),
                                                    [&](const Model& m) { return m.area.contains({row, column}); });
                    ASSERT_EQ(machine.cell(row, column).character, owner == shown.rend() ? ' ' : owner->fill)
                        << "method " << method << ", step " << step;
                }
        }
    }
}

TEST_F(Windows, AWindowIsBroughtWithinTheScreen) {
    // The window keeps its 10 by 20 cells although only 5 rows and 10 columns fit at this corner;
    // the rest is there to scroll to.
    const Window corner = show({20, 70, 10, 20});
    EXPECT_EQ(VIDNROWS(), 10);
    EXPECT_EQ(VIDNCOLS(), 20);
    VDSPSRC(4, 5, "0123456789");
    VDSPSRC(5, 0, "below");
    EXPECT_EQ(text_in(machine, {24, 70, 1, 10}), "     01234");

    EXPECT_EQ(WNDMOVE(WindowChange::move_by, 0, 0), MoveOutcome{});
    EXPECT_EQ(WNDMOVE(WindowChange::move_by, 1, 0), (MoveOutcome{.limited = true}));
    // Row 4 can be reached, but column 99 is limited to 10, the 20 columns less the 10 in view.
    // The digits start in column 5, so the view begins with the 5.
    EXPECT_EQ(WNDMOVE(WindowChange::scroll_to, 4, 99), (MoveOutcome{.limited = true, .changed = true}));
    EXPECT_EQ(text_in(machine, {20, 70, 1, 10}), "56789");
    // The full size fits only if the window moves up and left, to row 15 and column 60. Its row 4
    // is then screen row 19.
    EXPECT_EQ(WNDMOVE(WindowChange::resize_to, 10, 20), (MoveOutcome{.limited = true, .changed = true}));
    EXPECT_EQ(text_in(machine, {19, 60, 2, 20}), "     0123456789\nbelow");

    EXPECT_EQ(WNDOPEN({0, 0, 255, 255}, 0), nullptr);
}

TEST_F(Windows, ABorderMakesRoomForItselfAndCarriesTheTitle) {
    // The border needs row 0 and column 0, so the text area moves to row 1 and column 1.
    const Window window = show({0, 0, 1, 18}, true);
    VDSPSTR("text");
    const struct {
        TitleAlignment alignment;
        const char *title, *row;
    } cases[] = {
        {TitleAlignment::centred, "abc", "┌───────abc────────┐"},
        {TitleAlignment::left, "%s^H", "┌%s^H──────────────┐"},
        {TitleAlignment::right, "abc", "┌───────────────abc┐"},
        {TitleAlignment::centred, "a title that is far too long", "┌a title that is fa┐"},
    };
    for (const auto& [alignment, title, row] : cases) {
        // Each title redraws the whole edge, so nothing of the one before remains. For "abc" 15 of
        // the 18 columns are left, 7 before it and 8 after. A title that is too long is cut to 18,
        // and "%s^H" is printed as it stands.
        WNDTITLE(*window, 7, alignment, title);
        EXPECT_EQ(machine.row_text(0), row);
    }
    EXPECT_EQ(machine.row_text(1), "│text              │");
    EXPECT_EQ(machine.row_text(2), "└──────────────────┘");
}

TEST_F(Windows, ATrackingViewFollowsTheCursorByHalves) {
    const Window window = show({20, 0, 12, 10});
    for (int row = 0; row < 12; ++row)
        VDSPSRC(row, 0, "%d", row);
    // The last number was written in row 11 and only rows 0 to 4 are in view, so the cursor is
    // parked below the screen.
    EXPECT_EQ(hardware_cursor().row, 25);

    VIDSETLOC(0, 0);
    EXPECT_FALSE(WNDCSRTR(window.get(), true));
    for (const auto& [cursor_row, top_line] : {std::pair{4, "0"}, {5, "2"}, {11, "7"}, {0, "0"}}) {
        VIDSETLOC(cursor_row, 0);
        EXPECT_EQ(machine.row_text(20), top_line);
        EXPECT_EQ(machine.row_text(hardware_cursor().row), std::to_string(cursor_row));
    }
}

TEST_F(Windows, EachWindowKeepsItsStyleAndCursor) {
    const Window back = show({2, 2, 3, 9});
    // Style and cursor are set for the active window, so front starts with style 0 and back gets
    // its own 5 again when front is closed.
    VSTSETCUR(5);
    WNDSETLOC(1, 1);
    Window front = show({10, 10, 3, 9});
    EXPECT_EQ(VSTGETCUR(), 0);
    EXPECT_EQ(WNDNEXT(*WNDFIRST()), back.get());
    EXPECT_EQ(WNDNEXT(*back), WNDDESKTOP());

    front.reset();
    EXPECT_EQ(WNDGETACT(), back.get());
    EXPECT_EQ(VSTGETCUR(), 5);
    // The window stands at row 2 and column 2 with its cursor at 1, 1, which makes 3, 3 on the
    // screen.
    EXPECT_EQ(WNDATCSR().position, (ScreenPosition{3, 3}));
    EXPECT_EQ(WNDATCSR().window, back.get());
    EXPECT_EQ(WNDACTV(nullptr), back.get());
    EXPECT_EQ(WNDATCSR().window, nullptr);

    WNDRLS(*back);
    EXPECT_EQ(SYPUSHJMP([&] { WNDTOP(back.get()); }), error_bad_object);
}

TEST_F(Windows, NothingReachesTheScreenWhileRefreshIsOff) {
    EXPECT_TRUE(WNDSETREFRESH(false));
    const Window window = show({2, 2, 1, 9}, true);
    VDSPSTR("later");
    EXPECT_THAT(machine, AllOf(Not(Shows("later")), Not(Shows("┌"))));
    // The text was kept in the window while refresh was off, and switching it on paints it
    // together with the border.
    WNDSETREFRESH(true);
    EXPECT_THAT(machine, Shows("│later    │"));
}

TEST_F(Windows, TheKeysOfTheTableMoveTheActiveWindow) {
    WindowKeyTable table{};
    table[1] = 'r';
    // The Scroll Lock flag is part of the code that is compared. A plain Down is therefore handed
    // to the caller, and only Down with the lock held moves the window.
    table[2] = key_down | with_scroll_lock;
    table[11] = 'n';
    table[15] = 'c';
    table[20] = 'w';
    table[22] = 's';
    WNDKEYTABLE(&table);
    WNDSETKEYS(true);
    const Window window = show({0, 0, 1, 8});
    VDSPSTR("abcdefgh");

    // KBNEC uses up the keys of the table itself and returns the first one that is not in it, here
    // Down.
    machine.type("rsrn" + keys::down);
    EXPECT_EQ(KBNEC(), key_down);
    EXPECT_EQ(machine.row_text(0), "      abc");
    {
        // The lock must stay held while KBNEC reads. The r is now returned instead of acting,
        // because its table entry lacks the flag, and Down has moved the window to row 5.
        const auto scroll_lock = hold_scroll_lock();
        machine.type(keys::down + "r");
        EXPECT_EQ(KBNEC(), 'r');
        EXPECT_EQ(machine.row_text(5), "      abc");
    }
    machine.type("wc!");
    KBNEC();
    // The window ends in the bottom right corner: 80 - 8 gives column 72. The "!" is there only to
    // make KBNEC return.
    EXPECT_EQ(text_in(machine, {24, 72, 1, 8}), "abcdefgh");
}

TEST_F(Windows, TheVideoServiceWorksWithinTheActiveWindow) {
    VDSPSRC(0, 0, "desktop");
    const Window window = show({1, 1, 2, 4});
    // The window holds two rows of four. "abcd" fills the first and "ef" goes on in the second,
    // where the backspace lets F replace f. The line end scrolls "abcd" away, and the desktop
    // above stays as it was.
    for (const char character : std::string_view("abcdef\bF\r\ngh"))
        video_call({.ax = make_word(0x0E, character)});
    EXPECT_EQ(text_in(machine, {0, 0, 4, 9}), "desktop\n eF\n gh\n");

    // Three stars are asked for at column 2, but only two fit, and the cursor stays where it was.
    video_call({.ax = make_word(0x09, '*'), .bx = 0x1E, .cx = 3});
    EXPECT_EQ(machine.row_text(2), " gh**");
    EXPECT_EQ(VIDGETLOC(), (ScreenPosition{1, 2}));
    video_call({.ax = make_word(0x0A, '+'), .cx = 1});
    EXPECT_EQ(video_call({.ax = 0x0800}).ax, make_word(0x1E, '+'));

    // Characters and attributes alternate. Writing starts in the last column of the first row, so
    // x stands at the right edge and y wraps to the start of the next row.
    char text[] = {'x', 0x21, 'y', 0x42};
    const platform::FarMapping mapping{std::span<char>(text)};
    video_call({.ax = 0x1302, .cx = 2, .dx = 0x0003, .es = mapping.address().segment, .bp = mapping.address().offset});
    EXPECT_EQ(machine.cell(1, 4), (platform::Cell{'x', 0x21}));
    EXPECT_EQ(machine.cell(2, 1), (platform::Cell{'y', 0x42}));
    EXPECT_EQ(VIDGETLOC(), (ScreenPosition{1, 2}));

    // With the cursor outside the window nothing is written, and reading a cell gives 0.
    VIDSETLOC(200, 200);
    video_call({.ax = make_word(0x09, '!'), .cx = 999});
    EXPECT_EQ(video_call({.ax = 0x0800}).ax, 0);
    EXPECT_THAT(machine, Not(Shows("!")));
}

TEST_F(Windows, PixelsAndTheLightPenAreRelativeToTheWindow) {
    // The windows are stopped first so that this handler goes in below them. Started again, they
    // pass their translated calls on to it.
    WNDSTOP();
    std::vector<Point> pixels;
    const auto bios = SYISRIST(platform::video_interrupt, [&](REGSET& registers) {
        if (high_byte(registers.ax) == 0x04)
            registers = {.ax = 0x0100, .bx = 90, .cx = make_word(25, 0), .dx = make_word(3, 11)};
        else if (high_byte(registers.ax) == 0x0C)
            pixels.push_back({registers.cx, registers.dx});
        else
            return InterruptOutcome::pass_on;
        return InterruptOutcome::served;
    });
    WNDSTART();
    WNDSETREFRESH(true);
    const Window window = show({2, 10, 2, 2});
    // The window begins at row 2 and column 10, which with cells of 8 by 8 pixels is pixel 80, 16.
    // So 15, 1 becomes 95, 17. Two columns are 16 pixels wide, so x = 16 lies outside and is
    // dropped.
    video_call({.ax = 0x0C01, .cx = 15, .dx = 1});
    video_call({.ax = 0x0C01, .cx = 16, .dx = 1});
    EXPECT_EQ(pixels, (std::vector<Point>{{95, 17}}));
    // The pen goes the other way: 90 - 80 = 10, 25 - 16 = 9, and the character cell 3, 11 becomes
    // 1, 1.
    EXPECT_EQ(video_call({.ax = 0x0400}), (REGSET{.ax = 0x0100, .bx = 10, .cx = make_word(9, 0), .dx = 0x0101}));
    WNDACTV(nullptr);
    EXPECT_EQ(high_byte(video_call({.ax = 0x0400}).ax), 0);
    // The window layer has to go before the handler below it is removed at the end of the scope.
    WNDSTOP();
}

TEST(WindowSystem, StoppingGivesEverythingBackAndLeavesThePicture) {
    platform::ScriptedMachine machine;
    const platform::FarAddress bios = SYGETVEC(platform::video_interrupt);
    const std::int32_t memory = MEMFREE();
    ASSERT_TRUE(WNDSTART());
    EXPECT_FALSE(WNDSTART());
    EXPECT_NE(SYGETVEC(platform::video_interrupt), bios);
    // This window is destroyed only after WNDSTOP, so closing it must work with the layer already
    // gone.
    const Window outlives = open_boxed_window({1, 1, 1, 2}, 0);
    WNDTOP(outlives.get());

    WNDSTOP();
    EXPECT_FALSE(WNDISON());
    EXPECT_EQ(SYGETVEC(platform::video_interrupt), bios);
    EXPECT_EQ(MEMFREE(), memory);
    VDSPSTR("plain");
    EXPECT_EQ(machine.row_text(0), "┌──┐");
    EXPECT_EQ(machine.row_text(23), "plain");
}

TEST(VirtualScreen, RectanglesScrollAsOnTheScreen) {
    const platform::ScriptedMachine machine;
    // A cell holds its attribute in the high byte and its character in the low one: 0x1F and a
    // blank make 0x1F20.
    EXPECT_THAT(VSCRIST(3, 4, 0x1F)->_VSCRROW(2), AllOf(testing::SizeIs(4), Each(0x1F20)));
    // ax is the number of lines, cx the top left and dx the bottom right corner, row in the high
    // byte, both included. With ax 0 the whole rectangle is blanked. Corners beyond the screen are
    // brought to its last cell, and a bottom row above the top one is raised to it, so 0x0300 with
    // 0x0102 touches only row 3.
    const struct {
        bool up;
        REGSET registers;
        std::string_view rows;
    } cases[] = {
        {true, {.ax = 2, .cx = 0x0000, .dx = 0xFFFF}, "ccc|ddd|eee|   |   |"},
        {false, {.ax = 1, .cx = 0x0101, .dx = 0x0301}, "aaa|b b|cbc|dcd|eee|"},
        {true, {.ax = 0, .cx = 0x0101, .dx = 0x0202}, "aaa|b  |c  |ddd|eee|"},
        {false, {.ax = 9, .cx = 0x0300, .dx = 0x0102}, "aaa|bbb|ccc|   |eee|"},
        {true, {.ax = 1, .cx = 0x6363, .dx = 0x6363}, "aaa|bbb|ccc|ddd|ee |"},
    };
    for (const auto& [up, registers, rows] : cases) {
        VSCR screen(5, 3, 7);
        for (int row = 0; row < 5; ++row)
            screen._VSCRPUT({DisplayKind::repeat, row, 0, 3, std::string(1, static_cast<char>('a' + row))});
        up ? screen._VSCRSCRLUP(registers) : screen._VSCRSCRLDN(registers);
        std::string text;
        for (int row = 0; row < 5; ++row, text += '|')
            for (const ScreenCell cell : screen._VSCRROW(row))
                text += static_cast<char>(cell);
        EXPECT_EQ(text, rows);
    }
}

TEST(ScreenGate, OnlyTheCellsOfTheMapAreWritten) {
    const platform::ScriptedMachine machine;
    _VIDSETBIOS(SYGETVEC(platform::video_interrupt));
    const ScreenCell cells[] = {0x0761, 0x0762, 0x0763};
    const std::uint16_t map[] = {0x8000, 0x0001};
    for (const int method : {0, +write_through_bios}) {
        VIDSETMETHOD(method);
        VIDBIOS(9, 9);
        // The first cell is matched with bit 14 of the map, counted from the lowest bit of the
        // first word. That bit is clear, so "a" is skipped; bits 15 and 16 are set, the second of
        // them in the next word, so b and c are written in columns 2 and 3.
        _VIDPUTROW(cells, {method, 1}, map, 14);
        EXPECT_EQ(machine.row_text(method), "  bc");
        EXPECT_EQ(VIDBIOSLOC(), (ScreenPosition{9, 9}));
    }
    for (const auto& [mode, columns, method] : {std::tuple{7, 80, 2}, {1, 40, 2}, {6, 80, 1}}) {
        VIDSETMETHOD(write_in_retrace);
        _VIDSETSEG(mode);
        EXPECT_EQ(_VIDCOLS(), columns);
        // Setting a method returns the one before it, which is how the test reads the choice. Mode
        // 6 has replaced the retrace method with 1.
        EXPECT_EQ(VIDSETMETHOD(0), method);
    }
}

} // namespace
} // namespace quastell::test
