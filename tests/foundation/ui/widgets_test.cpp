/*
 * Checks the entry fields, pick lists, popups, yes-no box and toggle list by what a user would
 * type and see. The editing calls do not return until a key ends them, so keys and screen checks
 * are queued first, the widget is then called, and its result, text and tones are compared
 * afterwards. Several tables run their cases on one machine, and beeps() counts from its last
 * call, so each case that reads it starts again from zero.
 */
#include "foundation/support/core/errors.h"
#include "foundation/support/core/integers.h"
#include "foundation/support/video/display.h"
#include "foundation/ui/input/hot_keys.h"
#include "foundation/ui/startup/palette.h"
#include "foundation/ui/ui_test.h"
#include "foundation/ui/widgets/field.h"
#include "foundation/ui/widgets/popup.h"

namespace quastell::test {
namespace {

using namespace keys;
using testing::AllOf;
using testing::Not;
using Result = DialogResult;

using Fields = OnMenuScreen;

TEST_F(Fields, KeysEditTheText) {
    // Typing overwrites until Insert is pressed. A full field keeps its cursor on the last cell,
    // so "abcd" in three cells ends as "abd", while inserting X before "abc" pushes the c out.
    // Moving right past the text fills the gap with blanks: "a", three steps and b give "a  b".
    // With field_typing_replaces only a first key that types text clears the field; after Right
    // the old text is edited.
    const struct {
        int width, flags;
        std::string start, typed, text;
        Result result = Result::enter;
        std::size_t beeps = 0;
    } cases[] = {
        {5, 0, "abc", "X\r", "Xbc"},
        {5, 0, "abc", insert + "X" + right + "Y\r", "XaYbc"},
        {3, 0, "abc", insert + "X\r", "Xab"},
        {3, 0, "", "abcd\r", "abd"},
        {5, 0, "a", times(3, right) + "b\r", "a  b"},
        {5, 0, "abc", end + backspace + home + del + "\r", "b"},
        {3, 0, "abc", end + "X" + right + escape, "abX", Result::escape, 1},
        {5, 0, "", del + backspace + left + up + down + "\r", "", Result::enter, 2},
        {5, 0, "a", "\t", "a", Result::other_key},
        {5, 0, "a", page_down, "a", Result::other_key},
        {5, field_leave_when_full, "", "12345", "12345"},
        {5, field_leave_at_start, "a", backspace, "a", Result::other_key},
        {2, field_leave_at_end, "a", right + right, "a", Result::other_key},
        {5, field_typing_replaces, "abc", "XY\r", "XY"},
        {5, field_typing_replaces, "abc", right + "X\r", "aXc"},
        {9, 0, "", "%s^H%n\r", "%s^H%n"},
        {variable_length, 0, "abc", end + right + "de" + right + "f\r", "abcde f"},
        {variable_length, field_leave_at_end, "a", right + right, "a", Result::other_key},
        {variable_length, 0, "", "0123456789AB" + right + "\r", "012345678B", Result::enter, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        VIDCLS();
        // The Insert key switches a mode that outlasts the field, so each case has to start with
        // it off.
        KBSETINS(false);
        // From column 70 ten cells are left on a row of 80, and a field of variable length grows
        // no further. Of "0123456789AB" the A and then the B land on the tenth cell, which gives
        // "012345678B".
        FLD field = FLDIST({2, 70}, c.width, c.start, c.flags);
        machine.type(c.typed);
        EXPECT_EQ(FLDEDT(field), c.result);
        EXPECT_EQ(FLDTEXT(field), c.text);
        EXPECT_EQ(FLDCHANGED(field), c.text != c.start);
        EXPECT_EQ(FLDWIDTH(field), c.width == variable_length ? to_int(c.text.size()) : c.width);
        EXPECT_EQ(text_in(machine, {2, 70, 1, 10}), c.text);
        EXPECT_EQ(beeps(), c.beeps);
    }
}

// The fill covers all eight cells, although "secret" has six letters, so the screen does not give
// away the length. The edit leaves the field in its active colour with the cursor on; FLDDONE is
// called before the colour is expected to change and the cursor to go.
TEST_F(Fields, AHiddenFieldShowsOnlyItsFill) {
    FLDSETFILL('.');
    FLDSETCSR(true);
    FLD field = FLDIST({0, 0}, 8, "old", field_hidden);
    machine.type("secret").then([&] {
        EXPECT_EQ(machine.row_text(0), "........");
        EXPECT_EQ(machine.cell(0, 0).attribute, 0x4E);
        EXPECT_TRUE(machine.screen().cursor_visible());
        EXPECT_EQ(FLDGETCUR(), &field);
    });
    machine.type("\r");
    FLDEDT(field);
    FLDDONE(field);
    EXPECT_EQ(FLDTEXT(field), "secret");
    EXPECT_EQ(machine.cell(0, 0).attribute, 0x60);
    EXPECT_FALSE(machine.screen().cursor_visible());

    FLDRLS(field);
    // A released field is refused with an error that jumps out of FLDEDT, and SYPUSHJMP returns
    // its code.
    EXPECT_EQ(SYPUSHJMP([&] { FLDEDT(field); }), error_bad_object);
}

TEST_F(Fields, TheKeyHookAndTheSpecialKeysSteerTheEdit) {
    FLDSETKEYS(key_ctrl('U'), key_ctrl('R'));
    // The hook sees each key first and its result is what the field acts on. "caiq" clears the
    // text, types A in place of a, drops the i, and ends the edit with -3, the negative code
    // returned for q.
    FLDSETKEYHOOK([](KBCODE& key) {
        key = key == 'a' ? 'A' : key;
        return key == 'c' ? field_clear_code : key == 'i' ? no_key : key == 'q' ? -3 : key;
    });
    FLDSETVEXIT(true);
    FLD field = FLDIST({0, 0}, 9, "default", 0);
    // The cases edit the same field in turn. 0x12 is Ctrl-R, which brings back "default" although
    // the field held "A" by then, and x overwrites its first letter. 0x15 is Ctrl-U, which empties
    // the field; Up then ends the edit because FLDSETVEXIT is on.
    for (const auto& [typed, text, result] :
         {std::tuple{std::string("caiq"), "A", -3}, {"\x12x\r", "xefault", 2}, {"\x15y" + up, "y", 3}}) {
        machine.type(typed);
        EXPECT_EQ(static_cast<int>(FLDEDT(field, 0)), result);
        EXPECT_EQ(FLDTEXT(field), text);
    }
    EXPECT_EQ(FLDLASTKEY(field), key_up);
}

TEST_F(Fields, ANumberIsTakenOnlyWhenItIsOneAndFits) {
    // The first Enter is meant to be refused with a tone. The field stays open, and the rest
    // empties its twelve cells and enters 7, so a result of 7 proves the refusal.
    const std::string retry = "\r" + home + times(12, del) + "7\r";
    const struct {
        // A plain Enter takes the default 100, and Escape leaves the caller's 99 alone. 65586
        // would wrap to 50 in 16 bits and 4294967297 to 1 in 32, so both must be refused. The
        // hexadecimal field shows 100 as 64, and an f added at its end makes 0x64F.
        decltype(&FLDINPUTI) input;
        std::string typed;
        int value;
        std::size_t beeps;
    } cases[] = {
        {FLDINPUTI, "\r", 100, 0},
        {FLDINPUTI, "-12x\r", -12, 1},
        {FLDINPUTI, "5" + escape, 99, 0},
        {FLDINPUTI, "1 2" + retry, 7, 1},
        {FLDINPUTI, "65586" + retry, 7, 1},
        {FLDINPUTI, "-" + retry, 7, 1},
        {FLDINPUTU, "-65535\r", 65535, 1},
        {FLDINPUTH, end + "f\r", 0x64F, 0},
        {FLDINPUTL, "-100000\r", -100000, 0},
        {FLDINPUTL, "4294967297" + retry, 7, 1},
    };
    for (const auto& c : cases) {
        int value = 99;
        machine.type(c.typed);
        c.input(value, 100, 12);
        EXPECT_EQ(value, c.value) << c.typed;
        EXPECT_EQ(beeps(), c.beeps) << c.typed;
        VIDCLS();
    }
}

TEST_F(Fields, ATextLongerThanItsFieldScrollsAndIsNeverCut) {
    std::string text = "0123456789";
    // Four cells show "0123" at first. At the end of the text one cell is kept for the cursor, so
    // only "9AB" is in view. Three backspaces take away B, A and 9, and x then overwrites the
    // leading 0.
    expect_text({0, 0, 1, 20}, "0123");
    machine.type(end + "AB");
    expect_text({0, 0, 1, 20}, "9AB");
    machine.type(times(3, backspace));
    expect_text({0, 0, 1, 20}, "678");
    machine.type(home + "x\r");
    EXPECT_EQ(FLDINPUTS(text, 4, {.capacity = 100}), Result::enter);
    EXPECT_EQ(text, "x12345678");

    machine.type("\r");
    // Enter alone has to give back all nine characters, although the field is four wide and no
    // capacity is passed.
    FLDINPUTS(text, 4);
    EXPECT_EQ(text, "x12345678");
}

struct Lists : OnMenuScreen {
    Window window = open_boxed_window({1, 1, 10, 15}, list_style);

    static std::vector<std::string> numbered(int count) {
        std::vector<std::string> items;
        for (int index = 0; index < count; ++index)
            items.push_back("item " + std::to_string(index));
        return items;
    }
};

TEST_F(Lists, APickListScrollsByItemsAndPages) {
    // The window shows ten items, so nine steps down and a space, which also moves down, reach
    // item 10 with item 1 on top. A page moves by nine and keeps one item in view: from top 0 and
    // selection 1 to top 9 and selection 10. Starting at 50 puts 41 on top, which is 50 - 9.
    const struct {
        int start;
        std::string typed;
        int top, selected;
        std::size_t beeps = 0;
    } cases[] = {
        {0, times(9, down) + " ", 1, 10},
        {0, down + page_down, 9, 10},
        {0, page_down + page_down + page_up + up, 8, 8},
        {0, page_down + home + up + page_up + end + left, 0, 0, 3},
        {3, page_up, 0, 0},
        {50, "", 41, 50},
        {99, down + page_down + page_down, 99, 99, 1},
    };
    const std::vector<std::string> items = numbered(100);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.typed));
        PL list = PLIST(window.get(), items_of(items));
        PLSETPOS(list, 0, c.start);
        machine.type(c.typed + enter);
        EXPECT_EQ(PLEDIT(list), (Pick{Result::enter, c.selected}));
        EXPECT_EQ(text_in(machine, {1, 1, 1, 15}), items[to_size(c.top)]);
        EXPECT_EQ(selected_item(machine), items[to_size(c.selected)]);
        EXPECT_EQ(beeps(), c.beeps);
    }
    EXPECT_EQ(WNDGETACT(), nullptr);
}

TEST_F(Lists, TypingFindsTheItemThatBeginsSo) {
    const std::vector<std::string> items{"alpha", "bar", "baz", "100%s ^H\a"};
    PL list = PLIST(window.get(), items_of(items), "Title");
    // The keys build up a text to search for, without regard to case: "b", "ba", "baz". The q
    // finds nothing, sounds the one tone and is dropped, so Backspace shortens "baz" to "ba" and
    // returns to bar, the first match.
    for (const auto& [key, item] : {std::pair{"B", "bar"}, {"a", "bar"}, {"z", "baz"}, {"q", "baz"}, {"\b", "bar"}}) {
        machine.type(key);
        expect_selected(item);
    }
    machine.type("\t");
    EXPECT_EQ(PLEDIT(list), (Pick{Result::other_key, 1}));
    EXPECT_EQ(PLLASTKEY(), key_tab);
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(text_in(machine, {1, 1, 5, 15}), "Title\nbar\nbaz\n100%s ^H\a\n");
}

TEST_F(Lists, ALetterThatFindsNothingStillTakesTheTypedTextFromTheSelection) {
    const std::vector<std::string> items{"alpha.pls", "bar.pls", "baz.pls"};
    PL list = PLIST(window.get(), items_of(items));
    // Home moves the bar to alpha.pls after "ba" was typed. If the search text were still "ba",
    // Backspace would leave "b" and select bar.pls, index 1. Index 0 shows that the text was taken
    // anew from the selected item, even though q itself matched nothing.
    machine.type("ba" + home + "q" + backspace + enter);
    EXPECT_EQ(PLEDIT(list), (Pick{Result::enter, 0}));
    EXPECT_EQ(beeps(), 1);
}

TEST_F(Lists, AListShowsWhatItCanFromAnyPosition) {
    const std::vector<std::string> items = numbered(6);
    PL list = PLIST(window.get(), items_of(items));
    PLSETMARK("> ", style_bright);
    PLSETPOS(list, 5, 3);
    EXPECT_TRUE(PLDRAW(list));
    EXPECT_EQ(text_in(machine, {1, 1, 4, 15}), "> item 3\n  item 4\n  item 5\n");
    // Positions beyond the six items are brought back to the last one, index 5.
    PLSETPOS(list, 70, 99);
    PLDRAW(list);
    EXPECT_EQ(PLGETPOS(list), 5);

    // With no items PLEDIT returns at once, without reading a key; none is queued here.
    PL empty = PLIST(window.get(), items_of({}));
    EXPECT_FALSE(PLDRAW(empty));
    EXPECT_EQ(PLEDIT(empty).result, Result::nothing_to_choose);
}

TEST_F(Lists, APopupIsThereOnlyWhileTheUserChooses) {
    // The hot keys go first because F2 is expected back as a key that the popup does not handle.
    hotkey_remove();
    const std::vector<std::string> items{"Open", "Save", "Quit"};
    PUM popup = PUMIST({0, 0}, menu_style, list_style);
    PUMTITLE(popup, "ab");
    machine.then([&] { EXPECT_THAT(machine, Shows("┌─ab─┐\n│Open│\n│Save│\n│Quit│\n└────┘")); });
    for (const auto& [typed, pick] : {std::pair{std::string("xs"), Pick{Result::enter, 1}},
                                      {up + enter, {Result::enter, 0}},
                                      {end + " " + escape, {Result::escape, 2}},
                                      {down + f2, {Result::other_key, 1}}}) {
        machine.type(typed);
        // A start of -4 is brought to the first item: Down followed by F2 answers 1, although the
        // popup was left on item 2 the time before. A matching initial such as s chooses without
        // Enter.
        EXPECT_EQ(PUMEDIT(popup, -4, items), pick);
    }
    EXPECT_EQ(PUMLASTKEY(), key_f(2));
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(popup.position, (ScreenPosition{1, 1}));
    EXPECT_THAT(machine, AllOf(Not(Shows("Open")), Not(Shows("┌"))));
}

// A screen of 25 rows less two for the border leaves 23 items, so End stops at item 22 of 30. The
// popup is placed at row 3 but must move up for the last item to appear in row 23.
TEST_F(Lists, ATallPopupKeepsItsBarInSightAndHasAtMost23Items) {
    PUM popup = PUMIST({3, 3}, menu_style, list_style);
    machine.type(end);
    expect_selected("item 22");
    machine.then([&] { EXPECT_THAT(machine.row_text(23), testing::HasSubstr("item 22")); }).type(home);
    expect_selected("item 0");
    machine.type(end + enter);
    EXPECT_EQ(PUMEDIT(popup, 0, numbered(30)).index, 22);
}

TEST_F(Lists, TheYesNoBoxListsThePresetAnswerFirst) {
    expect_text({3, 3, 2, 3}, "NO\nYES");
    // Escape gives back the preset answer, yet confirmed() is true only for a yes that was really
    // chosen: preset true with Escape has yes set and confirmed not.
    for (const auto& [preset, typed, yes, confirmed] : {std::tuple{false, escape, false, false},
                                                        {false, "y", true, true},
                                                        {true, down + enter, false, false},
                                                        {true, escape, true, false}}) {
        machine.type(typed);
        const YesNo answer = yes_no_box(preset);
        EXPECT_EQ(answer.yes, yes);
        EXPECT_EQ(answer.confirmed(), confirmed);
    }
    yes_no_words("OR (on)", "XOR (off)");
    machine.type("x");
    EXPECT_FALSE(yes_no_box(true).yes);
}

TEST_F(Lists, AToggleListFlipsTheBitOfTheItem) {
    // Layer 0 stands for bit 31 and layer 31 for bit 0; nullopt marks the end of the list.
    const auto layer = [](int index) {
        return index < 32 ? std::optional(ToggleItem{"Layer " + std::to_string(index), 31 - index}) : std::nullopt;
    };
    machine.type(enter + down + enter);
    expect_text({1, 1, 2, 15}, "Layer 0     ON\nLayer 1     off");
    machine.type(times(30, down) + enter + escape);
    // 0x40000010 has bits 30 and 4 set. The keys turn bit 31 on, bit 30 off and, thirty items
    // further down, bit 0 on. Bit 4 is not touched, which leaves 0x80000011.
    EXPECT_EQ(toggle_list(window.get(), layer, 0x4000'0010), 0x8000'0011);
}

} // namespace
} // namespace quastell::test
