/*
 * Runs menus read from a text against a scripted machine whose keys, mouse moves and checks stand
 * in for a user. The loop tests load a text, queue the script and then call menu_run, which works
 * through it until a key or click at the root ends the loop. A check queued between keys sees the
 * screen as it is at that moment. Handlers and the leave hook append to one log, so its order
 * shows what ran and which menus closed.
 */
#include "foundation/ui/menu/menus.h"
#include "foundation/ui/ui_test.h"

#include <random>

namespace quastell::test {
namespace {

using namespace keys;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The number after a label names the menu that the item opens: Plot leads to menu 1, Device to
// menu 2. Lost points to a menu 9 that the text does not have, and load gives NOWHERE no handler.
// The blanks inside " Device " and " STAY " must be trimmed, since the tests expect the bare
// words.
constexpr std::string_view sample = R"(A comment, and a MENU that does not begin its line
MENU,0,	4
"Plot" 1 "ENTER"
"Shut" 1 "DONE"
"Unknown" 0 "NOWHERE"
"Lost" 9
MENU 1 3
" Device " 2
"Stay" 0 " STAY "
"Done" -1 "DONE"
MENU 2 3
"All" 0 "ALL"
"Level" 0 "LEVEL"
"Stay" 0 "STAY"
)";

struct MenuLoop : OnMenuScreen {
    Menus menus;
    std::vector<std::string> log;
    int refusals = 0;

    // The lambda keeps a view of the word, not a copy, so the word must outlive the menus. The
    // literals passed by load do.
    action_entry logged(std::string_view word, MenuResult result) {
        return {word, [=, this] {
                    log.emplace_back(word);
                    return result;
                }};
    }

    // Runs as the handler of ENTER on the way into menu 1 and sets the leave hook for it. With
    // refusals at 0 the test 0 > 0 fails and the menu may close; with 1 the first leave is refused
    // and the second allowed.
    MenuResult enter_submenu() {
        menus.action_set_result([this](std::string_view command, MenuPath path) {
            log.push_back("leave " + std::to_string(path.back()) + " at " + std::string(command));
            return refusals-- > 0 ? MenuLeave::refuse : MenuLeave::allow;
        });
        return MenuResult::stay;
    }

    // The file is written in lower case and opened in upper case, so the name has to match in
    // either.
    int load(std::string_view text, ActionHook pre = {}, ActionHook post = {}) {
        machine.write_file("test.mnu", text);
        return menus.menu_load("TEST.MNU",
                               {logged("STAY", MenuResult::stay),
                                logged("DONE", MenuResult::done),
                                logged("ALL", MenuResult::close_all),
                                logged("LEVEL", MenuResult::close_level),
                                {"ENTER", [this] { return enter_submenu(); }}},
                               pre, post);
    }
};

TEST_F(MenuLoop, EachLevelIsTitledWithTheWayToIt) {
    ASSERT_EQ(load(sample), 0);
    // Two Enters open menus 1 and 2, and the space moves the bar from All to Level. The three
    // Escapes further down close one level each, the last one ending menu_run.
    machine.type(enter + enter + " ").then([&] {
        EXPECT_THAT(machine, Shows("┌──────┐\n  │ MAIN │\n  │ Plot │\n  │Device│\n  │All   │\n  │Level │\n"));
        EXPECT_EQ(machine.cell(3, 3).attribute, 0x60);
    });
    expect_selected("Level");
    machine.type(times(3, escape));
    menus.menu_run();
    EXPECT_THAT(machine, Not(Shows("MAIN")));
}

TEST_F(MenuLoop, AHandlersResultDecidesWhichMenusClose) {
    ASSERT_EQ(load(sample), 0);
    // The steps share one run, so each starts where the one before stopped. "da" goes from Device
    // into menu 2 and chooses All, which closes everything down to Plot and logs a leave with an
    // empty command, because Device has none.
    const struct {
        std::string typed, selected;
    } steps[] = {
        {down + enter, "Shut"},         {"u", "Unknown"}, {"l", "Plot"},   {"ps", "Stay"},
        {home + enter + "l", "Device"}, {"da", "Plot"},   {"pd.", "Plot"}, {enter + end + enter, "Plot"},
    };
    for (const auto& [typed, selected] : steps) {
        machine.type(typed);
        expect_selected(selected);
    }
    machine.type(escape);
    menus.menu_run();
    EXPECT_THAT(log,
                ElementsAre("DONE", "STAY", "LEVEL", "ALL", "leave 1 at ", "leave 1 at ", "DONE", "leave 1 at DONE"));
}

TEST_F(MenuLoop, ALeaveHookCanKeepItsMenuOpen) {
    ASSERT_EQ(load(sample), 0);
    refusals = 1;
    // The first Escape is refused and the bar remains on Stay. The next one closes menu 1 and the
    // third ends the loop. The hook is told STAY although that command never ran.
    machine.type(enter + down + escape);
    expect_selected("Stay");
    machine.type(escape + escape);
    menus.menu_run();
    EXPECT_THAT(log, ElementsAre("leave 1 at STAY", "leave 1 at STAY"));
}

TEST_F(MenuLoop, InitialsTypedAheadChooseWithoutWaitingOrDrawing) {
    ASSERT_EQ(load(sample, [&] { log.emplace_back("("); }, [&] { log.emplace_back(")"); }), 0);
    std::int64_t chosen_at = -1;
    menus.menu_set_post_hook([&] { chosen_at = machine.elapsed_hundredths(); });
    bool drawn = false;
    // Notes a window in front of the desktop between the first choice and the third log entry.
    // Plot logs "(" and ")", Device logs nothing, so the size stays at 2 until the "(" before
    // STAY.
    KBSETSYSBGD(0, [&] { drawn |= chosen_at >= 0 && log.size() < 3 && WNDFIRST() != WNDDESKTOP(); });
    machine.press("pds");
    expect_selected("Stay");
    machine.type(times(3, escape));
    menus.menu_run();
    EXPECT_EQ(chosen_at, 0);
    EXPECT_FALSE(drawn);
    EXPECT_THAT(log, ElementsAre("(", ")", "(", "STAY", ")", "leave 1 at "));
}

TEST_F(MenuLoop, AKeyThatIsNoInitialGoesToTheMenuThatIsThenDrawn) {
    ASSERT_EQ(load(sample), 0);
    machine.press("p" + down + enter + escape + escape);
    menus.menu_run();
    EXPECT_THAT(log, ElementsAre("STAY", "leave 1 at STAY"));
}

TEST_F(MenuLoop, AQueuedCommandRunsWhenALevelWaitsForAnInitial) {
    ASSERT_EQ(load(sample), 0);
    // The second command is turned down while the first is waiting. The check queued ahead of the
    // dots shows that STAY has not run yet at that point.
    EXPECT_TRUE(menus.menu_queue_command("STAY"));
    EXPECT_FALSE(menus.menu_queue_command("ALL"));
    machine.then([&] { EXPECT_THAT(log, ElementsAre()); }).type(".." + escape);
    menus.menu_run();
    EXPECT_THAT(log, ElementsAre("STAY"));
}

TEST_F(MenuLoop, ThePointerMovesTheBarAndItsButtonsChooseAndGoBack) {
    ASSERT_EQ(load(sample), 0);
    machine.move_mouse(0, 30).move_mouse(0, 30).move_mouse(0, 30);
    expect_selected("Lost");
    // A long way in one reading is still one step.
    machine.move_mouse(0, -200).move_mouse(0, -1).move_mouse(0, -1).click(left_button);
    expect_selected("Device");
    // The left click chose Plot, so one right click leaves menu 1 and the next ends the loop at
    // the root.
    machine.click(right_button).click(right_button);
    menus.menu_run();
}

TEST_F(MenuLoop, MenusThatOpenEachOtherEndInAnErrorAtTheDepthLimit) {
    ASSERT_EQ(load("MENU 0 1\n\"A\" 1\nMENU 1 1\n\"B\" 1\n"), 0);
    machine.type(times(menu_depth_limit + 2, enter));
    expect_selected("B");
    machine.type("." + escape);
    menus.menu_run();
    EXPECT_EQ(beeps(), 3);
    EXPECT_THAT(machine.output(), HasSubstr("Error in menu, line 4, "));
}

TEST_F(MenuLoop, AnEmptyMenuCanOnlyBeLeft) {
    ASSERT_EQ(load("MENU 0 0\n"), 0);
    machine.type(enter + "a" + down + escape);
    menus.menu_run();
    EXPECT_EQ(beeps(), 2);
}

TEST_F(MenuLoop, FaultsOfTheFileAreNamedWithTheirLine) {
    // The result counts the faults: the blank line and the item without a number make 2.
    // 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, just the number of items that follow,
    // so it must be refused before it is narrowed.
    const struct {
        std::string text;
        int result;
        std::string_view report;
    } cases[] = {
        {"\nMENU 0\n", menu_file_unusable, "Menu-file error MENU expected (line 2)"},
        {"MENU 0 2\n\n\"Text\"\n", 2, "line 2, Missing menu item\nError in menu, line 3, Missing \" or action number"},
        {"MENU 0 -1\n", 1, "line 1, Impossible"},
        {"MENU 0 32000\n", 1, "line 1, Impossible"},
        {"MENU 0 4294967297\n\"A\" 0\n", 1, "line 1, Impossible"},
        {"MENU 1 1\n\"A\" 0\n", 1, "no MENU 0"},
        {"MENU 0 2\n\"A\" 0 \"" + std::string(80, 'x') + "\"\n", 1, "line 3, Missing \""},
    };
    for (const auto& [text, result, report] : cases) {
        machine.clear_output();
        machine.write_file("a.mnu", text);
        EXPECT_EQ(Menus().read("a.mnu"), result) << text;
        EXPECT_THAT(machine.output(), HasSubstr(std::string(report)));
    }
    EXPECT_EQ(Menus().read("missing.mnu"), menu_file_unusable);
}

TEST_F(MenuLoop, AFileThatEndsEarlyGivesTheItemsItHas) {
    const std::string command(72, 'x');
    // The second MENU 0 takes the place of the first, so Old is gone. It announces three items and
    // ends after two, the last without a line end, which still counts as no fault.
    ASSERT_EQ(load("MENU 0 1\r\n\"Old\" 0\r\nMENU 0 3\r\n\"A\" 0 \"" + command + "\"\r\n\"B\" 7"), 0);
    const std::vector<menu_item>& items = menus.tree().menu_find(root_menu)->items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].command, command);
    EXPECT_EQ(items[1].command, std::nullopt);
    EXPECT_EQ(menus.tree().menu_item_label(7), "B");
}

TEST_F(MenuLoop, NoDamageToTheFileAndNoKeysCrashTheMenus) {
    // The fixed seed makes each run damage the same places and type the same keys.
    std::mt19937 random(1);
    const std::string pieces[] = {
        "\"", "\n", "-", "99999999999", "MENU 1 1", std::string(1, '\0'), std::string(70, 'w')};
    const std::string typed[] = {enter, enter, down, end, escape, "p", "d", "."};
    for (int round = 0; round < 40; ++round) {
        std::string text(sample);
        text.replace(random() % text.size(), random() % 3, pieces[random() % std::size(pieces)]);
        machine.write_file("a.mnu", text);
        for (int key = 0; key < 12; ++key)
            machine.type(typed[random() % std::size(typed)]);
        Menus damaged;
        damaged.menu_load("a.mnu", {});
        if (damaged.tree().menu_find(root_menu) == nullptr)
            continue;
        // The loop starts the menus again and again until the machine throws. Unwinding then has
        // to take down each open window, so that the desktop is in front again.
        EXPECT_THROW(for (;;) damaged.menu_run(), platform::ProgramExit);
        EXPECT_EQ(WNDFIRST(), WNDDESKTOP());
    }
}

TEST(ActionTable, EveryWordIsFoundAndNoneBetween) {
    // An added X gives a word that sorts right after its row: "AX" falls between A and B, "EX"
    // past the end. The lower-case "a" shows that case counts.
    const action_entry table[] = {{"A"}, {"B"}, {"C"}, {"D"}, {"E"}};
    for (const action_entry& row : table) {
        EXPECT_EQ(action_find(row.word, table), &row.handler);
        EXPECT_EQ(action_find(std::string(row.word) + "X", table), nullptr);
    }
    EXPECT_EQ(action_find("a", table), nullptr);
}

} // namespace
} // namespace quastell::test
