/*
 * Checks the text output routines by reading back the screen cells, cursor, tones and transcript
 * of a scripted machine. Text passes through the format, the caret codes and the current style
 * before it lands in cells, and the tests look at the characters and the attribute bytes
 * separately. The style slots, the cursor and the output target are state shared by successive
 * calls, so the order of the calls within a test matters.
 */
#include "foundation/support/video/display.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

namespace quastell {
namespace {

using testing::ElementsAre;

struct Video : testing::Test {
    std::vector<int> attributes(int row, int column, int count) const {
        std::vector<int> found;
        for (int cell = 0; cell < count; ++cell)
            found.push_back(machine.cell(row, column + cell).attribute);
        return found;
    }

    // Gives each row its own letter, four cells wide, so that a later check can tell which row a
    // cell came from.
    static void fill_rows(int count) {
        for (int row = 0; row < count; ++row)
            VDSPCRCN(row, 0, 4, static_cast<char>('a' + row));
    }

    std::vector<std::string> rows(int count) const {
        std::vector<std::string> texts;
        for (int row = 0; row < count; ++row)
            texts.push_back(machine.row_text(row));
        return texts;
    }

    platform::ScriptedMachine machine;
};

TEST_F(Video, StyleBitsEncodeIntoTheAttributeByte) {
    // With foreground 7, background 2 and underline colour 1, plain text is 0x27. Underline puts 1
    // in place of the foreground, and reverse swaps the two colours. Reverse with bright differs
    // by mode: in colour the brightness moves to the background bit with the swapped colour
    // (0xF2), in monochrome it stays with the foreground (0x7A).
    const struct {
        int bits;
        int colour;
        int monochrome;
    } cases[] = {
        {0, 0x27, 0x27},
        {style_bright, 0x2F, 0x2F},
        {style_blink, 0xA7, 0xA7},
        {style_underline, 0x21, 0x21},
        {style_reverse, 0x72, 0x72},
        {style_reverse | style_bright, 0xF2, 0x7A},
    };
    for (const auto& [bits, colour, monochrome] : cases) {
        VIDSETMODE(3);
        EXPECT_EQ(_VIDENCODE(bits, 7, 2, 1), colour) << bits;
        VIDSETMODE(7);
        EXPECT_EQ(_VIDENCODE(bits, 7, 2, 1), monochrome) << bits;
    }
}

TEST_F(Video, TheDisplayAttributeFollowsTheCurrentSlot) {
    // 0x1E splits into foreground 6 plus the bright bit and background 1. Defining slot 3 does not
    // select it, so the display attribute remains 0x07 until VSTSETCUR.
    VSTIBM(3, 0x1E);
    EXPECT_EQ(VSTGETDEF(3), (VSTSTYLE{6, 1, 1, style_bright}));
    EXPECT_EQ(_VDSPATTR(), 0x07);
    EXPECT_EQ(VSTSETCUR(3), 0);
    // VSTSETCUR returns the slot that was current. Slot 16 is refused, which shows in the
    // attribute still being that of slot 3.
    EXPECT_EQ(VSTSETCUR(16), 3);
    EXPECT_EQ(_VDSPATTR(), 0x1E);

    const StyleTable saved = VSTATGTABLE();
    // The switched bits are combined with the fixed ones by exclusive or: bright is fixed in 0x1E,
    // so switching it on clears it, while blink sets the top bit, giving 0x96.
    EXPECT_EQ(VSTONATTR(style_bright | style_blink), 0);
    EXPECT_EQ(_VDSPATTR(), 0x96) << "an on/off bit cancels a fixed one";
    VSTOFFATTR(style_bright);
    EXPECT_EQ(_VDSPATTR(), 0x9E);
    // Redefining the current slot also drops the blink that was still switched on; otherwise this
    // would be 0x84.
    VSTSETDEF(3, 4, 0, 1, 0);
    EXPECT_EQ(_VDSPATTR(), 0x04);
    VSTTBL(saved);
    EXPECT_EQ(_VDSPATTR(), 0x1E);
}

TEST_F(Video, FieldsCodesAndControls) {
    // The row is filled with dots first, so that cells the call left alone can be told from blanks
    // it wrote. A field is padded or cut to its width, and caret codes take up none of it. Tabs go
    // by screen columns: from column 4 the tab reaches column 8. A backspace in column 0 stays
    // there, so the smiley replaces the d.
    const struct {
        int width;
        int style_bits;
        std::string_view format;
        std::string_view shown;
    } cases[] = {
        {5, 0, "ab", "...ab   ...."},
        {2, 0, "abcd\n", "...ab......."},
        {0, 0, "ab", "............"},
        {3, 0, "^Ha^hb^^c", "...ab^......"},
        {no_field, 0, "^x%d^", "...x42......"},
        {no_field, 0, "a\tb", "...a    b..."},
        {3, 0, "a\tb", "...a  ......"},
        {no_field, 0, "ab\bc\rd\b\b\x01", "☺..ac......."},
        {no_field, style_raw, "a\tb", "...a○b......"},
        {no_field, style_no_codes, "^H%d", "...^H42....."},
        {no_field, style_no_format, "^^%d", "...^%d......"},
    };
    for (const auto& [width, style_bits, format, shown] : cases) {
        VSTSETATTR(style_bits);
        VDSPCRCN(5, 0, 12, '.');
        VDSPSRCN(5, 3, width, format, 42);
        EXPECT_EQ(machine.row_text(5), shown) << format;
        // Even the text ending in a line feed must leave the cursor on its row, since its field
        // was full before the line feed.
        EXPECT_EQ(VIDGETLOC().row, 5);
    }
}

TEST_F(Video, HighlightsAndStylesColourTheirCells) {
    // A second ^H or ^R ends what the first began, so z is plain reverse (0x70) without the
    // highlight. The w has blink and the underline colour together, 0x81.
    VDSPSRC(0, 0, "x^Hy^H^Rz^R^B^Uw^b^u");
    EXPECT_THAT(attributes(0, 0, 4), ElementsAre(0x07, 0x0F, 0x70, 0x81));
    // Only the characters of cells 1 and 2 change here, whereas _VDSPA below recolours cell 0 and
    // leaves its x.
    VDSPSRCA(0, 1, keep_attributes, "YZ");
    VDSPSA(reverse_style, "W");
    _VDSPA(0, 0, 1, highlight_style);
    EXPECT_EQ(machine.row_text(0), "xYZW");
    EXPECT_THAT(attributes(0, 0, 4), ElementsAre(0x0F, 0x0F, 0x70, 0x70));
    EXPECT_EQ(VSTGETCUR(), normal_style);
    EXPECT_EQ(_VDSPATTR(), 0x07);
}

TEST_F(Video, OutsideTextNeverActs) {
    constexpr std::string_view hostile = "^H%d\x1b[2J\r\n\a";
    // The lone caret directly before %s must not join the inserted text to form a code. Inserted
    // strings and characters show their control bytes as glyphs; only text wrapped in Markup has
    // its codes and line ends obeyed, so the exclamation mark in column 12 is highlighted.
    VDSPSTR("^%s%c%s", hostile, '\b', Markup("^H!\r\n"));
    VDSPSSTD("^H%s%s", hostile, Markup("\r\n"));
    VDSPROW(2, hostile);

    EXPECT_THAT(rows(3), ElementsAre("^H%d←[2J♪◙•◘!", "^H^H%d←[2J♪◙•", "^H%d←[2J♪◙•"));
    EXPECT_THAT(attributes(0, 11, 2), ElementsAre(0x07, 0x0F));
    EXPECT_EQ(machine.output(), "^H%d←[2J♪◙•◘!\n^H^H%d←[2J♪◙•\n");
    EXPECT_THAT(machine.tones(), ElementsAre());
}

TEST_F(Video, LineFeedsScrollAtTheBottomAndKeepTheColumn) {
    // A line feed moves down without going back to column 0, so x appears in column 2, below the
    // end of "up".
    VDSPSRC(24, 0, "up\nx");
    EXPECT_EQ(machine.row_text(23), "up");
    EXPECT_EQ(machine.row_text(24), "  x");
    // Two more line feeds scroll "up" from row 23 to row 21. The cursor is still in column 3, from
    // where the tab goes to 8.
    VDSPCN(2, '\n');
    EXPECT_EQ(machine.row_text(21), "up");
    VDSPCHR('\t');
    EXPECT_EQ(VIDGETLOC(), (ScreenPosition{24, 8}));
    VDSPCN(2, '\a');
    EXPECT_EQ(machine.tones().size(), 2u);
}

TEST_F(Video, ALineProgramSaysLongTextsWhole) {
    const std::string path(1000, 'p');
    machine.run([&] {
        // The line ends \n\r and \r\n both come out as a single newline in the output.
        VDSPSTR("File '%s' not found.\n\r", path);
        VDSPSSTD("%s\r\n", path);
        VDSPSN(4, "ab");
        VDSPCN(3, '-');
        VIDCLREOL();
        VIDNEWLINE();
        return 0;
    });
    EXPECT_EQ(machine.output(), "File '" + path + "' not found.\n" + path + "\nab  ---\n");
}

TEST_F(Video, AFullScreenProgramTranscribesWhatItSaysAndNotWhatItPaints) {
    machine.run(
        [] {
            // The box, the positioned label, the field and the single character are painting and
            // stay out of the transcript. What VDSPSTR and VDSPSA say goes in: a jump to the right
            // on the same row becomes one space, and a jump back to column 0 starts a new line.
            VDSPBOX(0, 0, 5, 20);
            VDSPSRC(1, 1, "label");
            VDSPSN(5, "field");
            VDSPCHR('*');
            VIDSETLOC(10, 0);
            VDSPSTR("Plotting");
            VDSPSTR(" layer");
            VIDSETLOC(10, 30);
            VDSPSTR("3");
            VIDSETLOC(10, 0);
            VDSPSA(highlight_style, "Done");
            return 0;
        },
        platform::Display::full_screen);
    EXPECT_EQ(machine.output(), "Plotting layer 3\nDone\n");
}

TEST_F(Video, ATargetGetsRunsThatFitItsCount) {
    std::vector<std::tuple<DisplayKind, int, int>> runs;
    _VDSPSETDSP([&](const CellRun& run) { runs.emplace_back(run.kind, run.column, run.count); });
    // A run holds at most 255 cells, so 300 characters are split into 255 and 45, and the 10 cells
    // of padding follow as a repeat. The result is false as no key is waiting; the last call of
    // this test returns true because one is.
    EXPECT_FALSE(VDSPSRCN(0, 0, 310, "%s", std::string(300, 'x')));
    EXPECT_THAT(runs, ElementsAre(std::tuple(DisplayKind::text, 0, 255), std::tuple(DisplayKind::text, 255, 45),
                                  std::tuple(DisplayKind::repeat, 300, 10)));

    // This reaches the screen although a target is installed for the other output.
    VDSPERRS("no\r\n");
    EXPECT_EQ(machine.row_text(0), "no");
    EXPECT_THAT(attributes(0, 0, 3), ElementsAre(0x70, 0x70, 0x07));
    machine.press("k");
    EXPECT_TRUE(VDSPSTR("a key waits"));
}

TEST_F(Video, BoxesNeverShrinkBelowTheirCorners) {
    fill_rows(3);
    VDSPBOX(-1, -1, 3, 4);
    VDSPSETBOX({.top_left = '1', .top_right = '2', .bottom_left = '3', .bottom_right = '4'});
    // Height 0 is raised to 2, which leaves just the four corners. The first box also blanks its
    // inside, so the letters there are gone.
    VDSPBOX(1, 5, 0, 2);
    EXPECT_THAT(rows(4), ElementsAre("┌──┐", "│  │ 12", "└──┘ 34", ""));
}

TEST_F(Video, TheSelectedRowIsReversedOrMarked) {
    fill_rows(4);
    // Without a mark the selection reverses the full width of the row, not just the text. With a
    // mark the selected and unselected rows share the same colours and only the prefix differs.
    VDSPROWSEL(0, "one", true);
    VDSPROWSEL(1, "two", false);
    VDSPROWSEL(2, "x", true, "> ", style_bright);
    VDSPROWSEL(3, "y", false, "> ", style_bright);
    EXPECT_THAT(rows(4), ElementsAre("one", "two", "> x", "  y"));
    EXPECT_EQ(attributes(0, 0, 80), std::vector(80, 0x70));
    EXPECT_EQ(attributes(1, 0, 80), std::vector(80, 0x07));
    EXPECT_THAT(attributes(2, 1, 2), ElementsAre(0x07, 0x0F));
    EXPECT_THAT(attributes(3, 1, 2), ElementsAre(0x07, 0x0F));
}

TEST_F(Video, AnAreaScrollsOrClears) {
    // A positive count moves the inner area up, a negative one down, and the cells around it stay.
    // Both 0 and 257 clear it; 257 cut to a byte would be 1 and would scroll by one line.
    const std::pair<int, std::vector<std::string>> cases[] = {
        {1, {"aaaa", "bccb", "c  c", "dddd"}},
        {-1, {"aaaa", "b  b", "cbbc", "dddd"}},
        {0, {"aaaa", "b  b", "c  c", "dddd"}},
        {257, {"aaaa", "b  b", "c  c", "dddd"}},
    };
    for (const auto& [lines, expected] : cases) {
        fill_rows(4);
        VIDAREASCROLL(1, 1, 2, 2, lines);
        EXPECT_EQ(rows(4), expected) << lines;
    }
}

TEST_F(Video, ClearsReachAsFarAsTheySay) {
    fill_rows(25);
    VIDCLRLINE(0);
    VIDSETLOC(1, 3);
    VIDCLREOL();
    // Only the row changes; column 3 is kept, so "ddd" survives in front of the cleared part.
    VIDSETLOC(3, at_cursor);
    VIDCLREOS();
    EXPECT_THAT(rows(5), ElementsAre("", "bbb", "cccc", "ddd", ""));
    EXPECT_EQ(machine.row_text(24), "");

    // Clearing uses the current style, so even the last cell of the screen turns reverse.
    VSTSETCUR(reverse_style);
    VIDCLS();
    EXPECT_EQ(machine.cell(24, 79).attribute, 0x70);
    EXPECT_EQ(VIDGETLOC(), ScreenPosition());
}

TEST_F(Video, CursorShapeAndIntensityDependOnTheMode) {
    // VIDSETCSR returns the type in force before the call, not the one just set.
    EXPECT_EQ(VIDSETCSR(static_cast<CursorType>(7)), CursorType::hidden);
    EXPECT_EQ(machine.screen().cursor_shape, 0x0707);
    VIDSETINTENS(true);
    EXPECT_TRUE(machine.screen().bright_backgrounds);

    VIDSETMODE(monochrome_video_mode);
    EXPECT_EQ(VIDSETCSR(CursorType::normal), CursorType::thin);
    EXPECT_EQ(machine.screen().cursor_shape, 0x0C0D);
    // In monochrome mode the request has no effect, even though the same call succeeded in the
    // colour mode above.
    VIDSETINTENS(true);
    EXPECT_FALSE(machine.screen().bright_backgrounds);
}

} // namespace
} // namespace quastell
