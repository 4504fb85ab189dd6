/*
 * Drives the dialogs, the choosers and the text viewer from start to finish on a scripted machine.
 * A test first queues keys, mouse movements and checks, then calls the dialog; the queued steps
 * run in their order while the dialog waits for input. Results are then judged by the return
 * value, the screen, the transcript and the counters of a recording host. Message texts come from
 * that host, and a number it has no text for appears in angle brackets, such as <42>.
 */
#include "foundation/app/driver/driver_format.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/dialogs/driver_chooser.h"
#include "foundation/ui/dialogs/file_chooser.h"
#include "foundation/ui/dialogs/viewer.h"
#include "foundation/ui/startup/backdrop.h"
#include "foundation/ui/startup/plot_windows.h"
#include "foundation/ui/ui_test.h"

namespace quastell::test {
namespace {

using namespace keys;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using Result = DialogResult;

constexpr ScreenArea message_line{0, 0, 1, 80};

// The dialogs get the host by reference at construction, so the host is declared before them;
// members are built in the order of their declaration.
struct Dialog : OnMenuScreen {
    // The painter writes at row 0, column 0 of its window, not of the screen: a later test finds
    // the word at screen row 3, column 40.
    PlotWindows windows{[] { VDSPSRC(0, 0, "status"); }};
    RecordingHost host;
    Dialogs dialogs{host};

    Dialog() {
        host.window = windows.information();
        host.messages = {{1, "Scale"}, {55, "Press any key to go on"}};
    }
};

TEST_F(Dialog, AMessageIsShownAsItStandsAndTranscribed) {
    WNDACTV(windows.status());
    show_text("a much longer message");
    // The second message is shorter than the first and must leave nothing of it on the line. Its
    // percent sign, caret and escape byte are shown, not obeyed.
    show_text("100%s ^H\x1b[2J");
    EXPECT_EQ(machine.row_text(0), "100%s ^H←[2J");
    EXPECT_EQ(machine.output(), "a much longer message\n100%s ^H←[2J\n");
    EXPECT_EQ(WNDGETACT(), windows.status());
}

TEST_F(Dialog, ANumberIsAskedForUntilItIsInRange) {
    // The value changes only when a number within range is ended with Enter. In the first case 150
    // and 0 are turned down and 99 is taken. Leaving by Escape or by another key such as Tab
    // returns that reason and keeps 50, even where the 7 typed would fit; a Tab after 150 merely
    // asks again.
    const struct {
        std::string typed;
        Result result;
        int value;
    } cases[] = {
        {"150\r0\r99\r", Result::enter, 99},
        {"150\r7" + escape, Result::escape, 50},
        {"150\t7\t", Result::other_key, 50},
    };
    for (const auto& c : cases) {
        int value = 50;
        // This check has to be queued before the keys, so that the prompt is seen with its old
        // value before typing replaces it.
        expect_text(message_line, "Scale (1..99) : 50");
        machine.type(c.typed);
        EXPECT_EQ(dialogs.ask_int(1, 1, 99, value), c.result);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(machine.row_text(0), "");
    }
    int value = 0;
    machine.type("100000\r");
    dialogs.ask_long(1, -5, 100000, value);
    EXPECT_EQ(value, 100000);
    // The transcript holds the question but not the value offered, unlike the screen.
    EXPECT_THAT(machine.output(), HasSubstr("\nScale (-5..100000) :\n"));
}

TEST_F(Dialog, APathOfAnyLengthCanBeTypedOrKept) {
    // The path has 20 * 10 + 9 = 209 characters, far more than the 80 columns of the message line.
    const std::string path = times(20, "directory/") + "board.ipf";
    std::string text = "old";
    // The text is carried from one round to the next: the first sets it, Enter alone keeps it, and
    // Escape discards what was typed.
    for (const std::string& typed : {path + enter, enter, "other" + escape}) {
        machine.type(typed);
        dialogs.ask_text(1, text);
        EXPECT_EQ(text, path);
    }
}

TEST_F(Dialog, AnErrorBoxWaitsForADeliberateKey) {
    // None of these may close the box: not the keys typed before it opened, not the cursor key,
    // not the mouse. The queued checks after them find it still open, and only the x ends the
    // wait.
    machine.press("typed before");
    KBRDY();
    machine.type(down).move_mouse(0, 30);
    expect_text(message_line, "<42>");
    expect_text({5, 5, 3, 15}, " Press any key\n   to go on\n");
    machine.type("x");
    dialogs.error_box(42);
    EXPECT_THAT(machine, AllOf(Not(Shows("┌")), Not(Shows("<42>"))));

    // When the host does not wait, the message is still transcribed, but without the line asking
    // for a key.
    host.waits = false;
    dialogs.error_box(43);
    EXPECT_EQ(machine.output(), "<42>\nPress any key to go on\n<43>\n");
}

TEST_F(Dialog, AnAlertEndsARunAndAfterAFailureOffersQuit) {
    // The code 0 has to come first because quit_offers adds up over both rounds: it is still 0
    // after the successful run and 1 after the failed one.
    for (const int code : {0, run_failed_code}) {
        dialogs.window_problem();
        VDSPSTR("report");
        // Runs while the alert is waiting, the only time at which the report and the request for a
        // key stand in the window together; both are gone once the x is read.
        machine.then([&] { EXPECT_THAT(machine, AllOf(Shows("│report"), Shows("│Press any key to go on . . ."))); });
        machine.type("x");
        dialogs.error_alert(code);
        EXPECT_EQ(host.quit_offers, code == 0 ? 0 : 1);
        EXPECT_THAT(machine, Not(Shows("report")));
        EXPECT_EQ(WNDGETACT(), nullptr);
    }
    EXPECT_EQ(host.status_redraws, 2);
    EXPECT_EQ(beeps(), 2);
    EXPECT_THAT(machine.output(), HasSubstr("report\n***  <54>  ***\n"));
}

TEST_F(Dialog, MovingThePointerDisturbsNeitherAQuestionNorAnAlertNorWhatFollows) {
    int value = 100;
    // The x ends the alert, and the y must still be there for the next reader. The movement before
    // them may neither change the answer nor end the alert.
    machine.move_mouse(0, 80).type("50\r").move_mouse(0, -130).type("xy");
    dialogs.ask_int(1, 10, 500, value);
    EXPECT_EQ(value, 50);
    dialogs.error_alert(0);
    EXPECT_EQ(KBNEC(), 'y');
    // 26 units are just enough for one key, so a remainder left over from the earlier movements
    // would show up here.
    machine.move_mouse(0, 26);
    EXPECT_EQ(KBNEC(), key_down);
}

TEST_F(Dialog, EscStopsARunWhenItIsConfirmed) {
    EXPECT_FALSE(dialogs.check_abort());
    // A key other than Escape neither stops the run nor brings up the question, so the output
    // stays empty.
    machine.press("x");
    EXPECT_FALSE(dialogs.check_abort());
    EXPECT_EQ(machine.output(), "");
    // Only n lets the run go on; Enter and a second Escape both confirm the stop. The flag in the
    // host is cleared each time, since a confirmed round leaves it set.
    for (const auto& [answer, stops] : {std::pair{"n", false}, {"\r", true}, {"\x1b", true}}) {
        host.aborted = false;
        machine.press(escape);
        expect_text(message_line, "<13>");
        machine.type(answer);
        EXPECT_EQ(dialogs.check_abort(), stops);
        EXPECT_EQ(host.aborted, stops);
    }
}

TEST_F(Dialog, EscReachesTheRunAfterTheEventLayerHasTakenIt) {
    machine.press(escape);
    // Peeking moves the key out of the BIOS, so KBBIOSHIT no longer sees it. The check for a stop
    // must therefore look in the event layer as well, and it must take the key from there, as the
    // last line tests.
    EXPECT_EQ(KBPEEK(), key_escape);
    EXPECT_FALSE(KBBIOSHIT());
    EXPECT_EQ(KBPEEK(), key_escape);
    machine.type(enter);
    EXPECT_TRUE(dialogs.check_abort());
    EXPECT_EQ(KBPEEK(), std::nullopt);
}

TEST_F(Dialog, ARunPassesAKeyOfAScriptOnToTheWaitAfterIt) {
    // An Escape from redirected input is meant for the next wait and does not stop the run. It
    // stays readable through the three records, so the timed calls return at once and no time
    // passes. The alert finally consumes it.
    machine.redirect_input(escape);
    for (int record = 0; record < 3; ++record) {
        EXPECT_FALSE(dialogs.check_abort());
        EXPECT_TRUE(KBRDYTMO(100));
    }
    EXPECT_EQ(machine.elapsed_hundredths(), 0);
    dialogs.error_alert(0);
    EXPECT_EQ(KBNECTMO(100), std::nullopt);
    EXPECT_EQ(host.aborted, false);
}

TEST_F(Dialog, TheWaitBoxAndTheStatusLieOverTheBackdrop) {
    draw_logo_screen({});
    // Kept to prove that closing the wait box restores the screen exactly.
    const std::string bare = machine.screen_text();
    dialogs.wait_box_open();
    EXPECT_EQ(text_in(machine, {2, 24, 7, 54}), "<170>\n<171>\n<172>\n<173>\n<174>\n<175>\n<176>");
    dialogs.wait_box_close();
    EXPECT_EQ(machine.screen_text(), bare);
    EXPECT_EQ(machine.row_text(24), times(80, "░"));

    windows.redraw_status();
    EXPECT_EQ(text_in(machine, {3, 40, 1, 38}), "status");
    EXPECT_EQ(WNDGETACT(), nullptr);
}

TEST_F(Dialog, AFatalErrorNamesItsPlaceAndEndsTheProgram) {
    // The text is printed as it stands, so its %s takes no argument. The exit arrives as an
    // exception, which lets the test go on and read the output.
    EXPECT_THROW(dialogs.fatal_exit(1, "%s bad", "prtdot", 12), platform::ProgramExit);
    EXPECT_THAT(machine.output(), HasSubstr("ERROR: %s bad\nFile 'prtdot'  Line 12"));
}

TEST_F(Dialog, TheViewerShowsTheTextAsItStandsAndPagesThroughIt) {
    std::string ruler;
    // Each block is ten characters long and begins with its own column in three digits: at length
    // 10 the sum is 1010, whose first digit is cut off to leave 010. The digits on the screen thus
    // tell how far the view has been shifted.
    while (ruler.size() < 200)
        ruler += std::to_string(1000 + ruler.size()).substr(1) + "_______";
    machine.write_file("a.d0", "%\r\n%FSLAX24Y24*% ^H\r\na\tb\r\n" + ruler + "\r\nlast");
    // The steps build on each other. Moving up or left at the start does nothing. A page is two
    // lines, so page and down make the fourth line the top one. Tab shifts by 10 columns and right
    // by 1, giving 11; the next step would reach 141 but stops at 120. After home, seven downs
    // pass the end, and three pages back lead from 7 to 1.
    const struct {
        std::string typed, rows;
    } steps[] = {
        {up + left + page_up, "%\n%FSLAX24Y24*% ^H\na       b\n000_______010_______"},
        {page_down + down, "000_______010_______\nlast\n\n"},
        {"\t" + right, "10_______020_______0\n\n\n"},
        {times(10, "\t") + times(30, right), "120_______130_______\n\n\n"},
        {home + times(7, down), "\n\n\n"},
        {page_up + page_up + page_up + "x", "%FSLAX24Y24*% ^H\na       b\n000_______010_______\nlast"},
    };
    for (const auto& [typed, rows] : steps) {
        machine.type(typed);
        expect_text({0, 0, 4, 30}, rows);
    }
    machine.type(escape);
    EXPECT_TRUE(view_text("a.d0", 4, 20));
    // The x, which means nothing to the viewer, caused the one beep.
    EXPECT_EQ(beeps(), 1);
    EXPECT_FALSE(view_text("missing", 4, 20));
}

TEST_F(Dialog, TheFileListFitsItsNames) {
    EXPECT_EQ(file_pick("*.xyz").result, Result::nothing_to_choose);
    for (const char* name : {"b.xyz", "Z.XYZ", "a.xyz", "a.other"})
        machine.write_file(name, "");
    // The pattern matches in either case, but the order goes by character codes, so the capital Z
    // comes before a. The pattern itself is the centred title.
    expect_text({3, 3, 4, 15}, "     *.xyz\nZ.XYZ\na.xyz\nb.xyz");
    machine.then([&] { EXPECT_EQ(machine.row_text(7), "  └" + times(15, "─") + "┘"); }).type(down + escape);
    // The name under the bar is returned even though the list was left with Escape.
    EXPECT_EQ(file_pick("*.xyz").name, "a.xyz");

    machine.write_file("controller revision 12.xyz", "");
    expect_selected("controller revision 12.xyz");
    machine.type(enter);
    // The bar starts on entry 3, counted from 0: the new name sorts after Z.XYZ, a.xyz and b.xyz.
    // The name is longer than the 15 columns above and must still show whole.
    EXPECT_EQ(file_pick_at("*.xyz", {}, 3).name, "controller revision 12.xyz");
}

TEST_F(Dialog, AFileIsChosenFromAPatternOrByName) {
    for (const char* name : {"pcbs/a.ipf", "pcbs/b.ipf", "other/c.ipf", "other/c.rep", "d.ipf"})
        machine.write_file(name, "");
    // The first Enter accepts the pattern and the second picks from the list. An empty current
    // path falls back to pcbs, joined with a backslash, while a directory typed or already current
    // keeps its own slash. Escape at the pattern leads to a prompt for a name, where the trailing
    // space is dropped. If nothing is chosen, the old path comes back.
    const struct {
        std::string current, typed;
        Result result;
        std::string path, extension = ".ipf";
    } cases[] = {
        {"", enter + down + enter, Result::enter, "pcbs\\b.ipf"},
        {"x", enter + enter, Result::enter, "d.ipf"},
        {"", "pcbs/\r\r", Result::enter, "pcbs/a.ipf"},
        {"other/x", enter + enter, Result::enter, "other/c.ipf"},
        {"", "other/*.rep\r\r", Result::enter, "other/c.rep", ".rep"},
        {"", escape + "new.plt \r", Result::enter, "pcbs\\new.plt", ".plt"},
        {"other/x", enter + escape, Result::escape, "other/x"},
        {"x", escape + escape, Result::escape, "x"},
        {"x", "*.none\r", Result::nothing_to_choose, "x"},
    };
    for (const auto& c : cases) {
        machine.type(c.typed);
        const FileChoice choice = choose_file(dialogs, {29, 30, c.current, "pcbs", ".ipf"});
        EXPECT_EQ(choice.result, c.result) << c.typed;
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.extension, c.extension);
    }
}

TEST_F(Dialog, DriversOfOneTypeAreOfferedByDescription) {
    const auto write_driver = [&](const std::string& name, const std::string& type_and_description) {
        std::string file = std::string(driver_mark) + " " + type_and_description;
        // Fills the file up with zero bytes to the full length of a driver header.
        file.resize(driver_header_size);
        machine.write_file("mine/" + name + ".drv", file);
    };
    for (char letter = 'a'; letter <= 'y'; ++letter)
        write_driver({letter}, std::string("P Pen ") + static_cast<char>('z' - (letter - 'a') / 2));
    write_driver("laser", "L Laser");

    DriverChooser chooser;
    EXPECT_EQ(chooser.drv_choose('G', "mine", list_style, {3, 3}).result, Result::nothing_to_choose);
    // The box shows 18 rows although there are 25 drivers, so the list has to scroll to reach the
    // entry chosen.
    machine.then([&] { EXPECT_EQ(machine.row_text(3 + 18), "  └─────┘"); }).type(times(23, down) + enter);
    EXPECT_EQ(chooser.drv_choose('P', "mine", list_style, {3, 3}).driver.file_name, "a.drv");
    EXPECT_THAT(machine, Not(Shows("Pen")));
    // The chooser remembers its last choice: one step down from a is b. A new DriverChooser would
    // not start there.
    machine.type(down + enter);
    EXPECT_EQ(chooser.drv_choose('P', "mine", list_style, {3, 3}).driver.file_name, "b.drv");
    machine.type(enter + escape);
    EXPECT_EQ(chooser.drv_choose('L', "mine", list_style, {3, 3}).driver.description, "Laser");
    EXPECT_EQ(chooser.drv_choose('L', "mine", list_style, {3, 3}).driver.file_name, "");
}

TEST(Palettes, AMonochromeAdapterGetsNoColours) {
    for (const auto& [mode, attribute] : {std::pair{3, 0x0E}, {7, 0x07}}) {
        platform::ScriptedMachine machine;
        // The mode has to be set before the MenuScreen is built, as its palette depends on the
        // adapter it finds.
        machine.set_video_mode(static_cast<std::uint8_t>(mode));
        const MenuScreen screen({.palette = Palette::setup_editor});
        EXPECT_EQ(machine.cell(0, 0).attribute, attribute);
        EXPECT_EQ(machine.screen().bright_backgrounds, mode == 3);
        EXPECT_TRUE(machine.ignores_break());
    }
}

} // namespace
} // namespace quastell::test
