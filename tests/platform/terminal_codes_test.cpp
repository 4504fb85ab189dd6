/*
 * Bytes from a terminal become BIOS key codes and mouse reports, and a text screen of character
 * and attribute cells becomes escape sequences. The decoder keeps unfinished bytes between feeds,
 * so reads may be cut anywhere, until give_up settles what is left. The painter remembers the
 * screen it last sent, so a later paint sends only differences.
 */
#include "platform/host/key_decoder.h"
#include "platform/host/screen_painter.h"

#include <gmock/gmock.h>

namespace quastell::platform::host {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// give_up has to come last: it turns a pending lone escape, or an escape and O with nothing after
// them, into keys.
Input decode(std::initializer_list<std::string_view> reads) {
    KeyDecoder decoder;
    Input input;
    for (const std::string_view bytes : reads)
        decoder.feed(bytes, input);
    decoder.give_up(input);
    return input;
}

TEST(KeyDecoder, SequencesDecodeWhereverTheyAreSplit) {
    // The high byte is the scan code and the low one the character, so a is 0x1E61. A sequence
    // without a key yields nothing and must not swallow what follows: \xC3 lacks its second byte,
    // yet z arrives. In the short mouse form values are offset by 32, so 0x60 is 64, the wheel
    // going up, and \xE0 is a position there.
    const struct {
        std::string_view bytes;
        std::vector<BiosKey> keys;
    } cases[] = {
        {"\x1b[A", {bios_up}},
        {"\x1bOB", {bios_down}},
        {"\x1b[1;5C", {bios_ctrl_right}},
        {"\x1b[H\x1b[1~\x1b[7~", {bios_home, bios_home, bios_home}},
        {"\x1b[5;5~", {bios_ctrl_page_up}},
        {"\x1b[Z\x1b\t", {bios_shift_tab, bios_shift_tab}},
        {"\x1bOP\x1b[11~\x1b[[A", {bios_f1, bios_f1, bios_f1}},
        {"\x1b[21~", {0x4400}},
        {"\x1b[1;2P\x1b[25~", {0x5400, 0x5400}},
        {"\x1b[21;5~\x1b[21;3~", {0x6700, 0x7100}},
        {"\x1bq\x1b=\x1bO", {0x1000, 0x8300, 0x1800}},
        {"\x1b\x1b\r\x1b", {bios_escape, bios_escape, bios_enter, bios_escape}},
        {"\r\n\n\x7f", {bios_enter, bios_enter, bios_backspace}},
        {"a+\x1bOk", {0x1E61, 0x0D2B, 0x4E2B}},
        {"ü€\xC3z", {0x0081, 0x2C7A}},
        {"\x1b[99999999999~\x1b[24~x", {0x2D78}},
        {"\x1b[1;\x1b[D", {bios_left}},
        {"\x1b[<64;5;5M\x1b[<65;5;5M", {bios_up, bios_down}},
        {"\x1b[MCq%\x1b[M`!\xE0x", {bios_up, 0x2D78}},
    };
    for (const auto& [bytes, keys] : cases)
        for (std::size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_THAT(decode({bytes.substr(0, cut), bytes.substr(cut)}).keys, ElementsAreArray(keys))
                << testing::PrintToString(bytes) << " cut at " << cut;
}

TEST(KeyDecoder, ALoneEscapeIsWaitedForBrieflyAndASequenceForLonger) {
    KeyDecoder decoder;
    Input input;
    EXPECT_EQ(decoder.patience(), std::nullopt);
    decoder.feed("\x1b", input);
    EXPECT_LT(decoder.patience().value(), 40);
    decoder.feed("[1;", input);
    EXPECT_GT(decoder.patience().value(), 100);
}

// A column counts 8 and a row 26, so going from 10,10 to 9,12 gives -8 and 52. The first report
// has no earlier place to measure from and shows no motion.
TEST(KeyDecoder, MouseReportsOfEitherFormBecomeButtonsAndMotion) {
    for (const std::string_view reports :
         {"\x1b[<35;10;10M\x1b[<35;9;12M\x1b[<2;9;12M\x1b[<2;9;12m", "\x1b[MC**\x1b[MC),\x1b[M\"),\x1b[M#),"})
        EXPECT_THAT(decode({reports}).mouse, ElementsAre(MouseReport{}, MouseReport{.right = -8, .down = 52},
                                                         MouseReport{.buttons = mouse_button::right}, MouseReport{}));
}

TEST(ScreenPainter, SendsOnlyWhatChanged) {
    Screen screen = {.cursor_shape = 0x2000};
    ScreenPainter painter;
    painter.paint(screen);
    EXPECT_THAT(painter.paint(screen), IsEmpty());

    // Cells count from 0 and the terminal from 1, hence 3;5. Character 0x1B must go out as its
    // arrow, since the raw byte would start a sequence.
    screen.rows[2][4] = {0xC9, 0x1E};
    screen.rows[2][5] = {0x1B, 0x1E};
    EXPECT_EQ(painter.paint(screen), "\x1b[?25l\x1b[3;5H\x1b[0;93;44m╔←");
}

TEST(ScreenPainter, TheTopBitBlinksOrBrightensTheBackground) {
    Screen screen;
    screen.rows[0][0].attribute = 0xC7;
    ScreenPainter painter;
    EXPECT_THAT(painter.paint(screen), HasSubstr("\x1b[0;37;41;5m"));
    screen.bright_backgrounds = true;
    EXPECT_THAT(painter.paint(screen), HasSubstr("\x1b[0;37;101m"));
}

TEST(ScreenPainter, ATerminalOf24RowsLosesARowThatSaysNothing) {
    Screen screen = {.cursor_row = 24, .cursor_column = 3};
    for (int row = 0; row < screen_rows; ++row)
        screen.rows[row][0].character = static_cast<std::uint8_t>(row == 10 ? ' ' : 'A' + row);
    const std::string bytes = ScreenPainter({.rows = 24}).paint(screen);
    EXPECT_THAT(bytes, HasSubstr("\x1b[10;1HJ"));
    EXPECT_THAT(bytes, HasSubstr("\x1b[11;1HL"));
    EXPECT_THAT(bytes, HasSubstr("\x1b[24;1HY"));
    EXPECT_THAT(bytes, Not(HasSubstr("\x1b[25;")));
    EXPECT_THAT(bytes, testing::EndsWith("\x1b[24;4H\x1b[?25h"));
}

} // namespace
} // namespace quastell::platform::host
