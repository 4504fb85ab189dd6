/*
 * Compares two formatting rules that share one format language: the screen rule, which cuts text
 * to its field and size, and the data rule, which keeps the whole value. Tables hold a format, an
 * argument and the expected text, and most formats go through both rules. Further tests cover
 * settings that persist between calls, hooks that replace conversions, and marks on inserted text.
 * The closing test throws random formats at both rules and checks only their bounds.
 */
#include "foundation/support/text/format.h"
#include "platform/scripted/scripted_machine.h"

#include <gmock/gmock.h>

#include <cfloat>
#include <cstdio>
#include <random>

namespace quastell {
namespace {

// The tests do not touch the machine themselves; it exists for the code being tested.
class Format : public testing::Test {
    platform::ScriptedMachine machine_;
};

TEST_F(Format, BothRulesAgreeOnWhatFitsItsField) {
    // Unsigned conversions pick their width by value: -1 prints as 65535, but -70000 does not fit
    // in 16 bits and prints as 2^32 - 70000 = 4294897296. A missing or mismatched argument gives
    // empty text that still fills its field, and an unknown letter is printed with its percent
    // sign without using up an argument.
    const struct {
        std::string_view format;
        FormatArgument argument;
        std::string_view text;
    } cases[] = {
        {"%5d", 42, "   42"},
        {"%-5d|", 42, "42   |"},
        {"%|7s|", "ab", "  ab   |"},
        {"%-05d", 42, "42000"},
        {"%ld", -70000, "-70000"},
        {"%d", 70000, "70000"},
        {"%D", INT64_MIN, "-9223372036854775808"},
        {"%x", 255, "FF"},
        {"%lX", 65536, "10000"},
        {"%o", 8, "10"},
        {"%u", -1, "65535"},
        {"%lx", -1, "FFFFFFFF"},
        {"%u", -70000, "4294897296"},
        {"% d", 5, " 5"},
        {"%+u", 5, "+5"},
        {"%+d", -5, "-5"},
        {"%c", 0x141, "A"},
        {"%c", '\xDB', "\xDB"},
        {"[%c]", 0, "[]"},
        {"%d", '\xFF', "255"},
        {"%.2s", "abc", "ab"},
        {"%.-2s", "abc", "abc"},
        {"[%.s]", "abc", "[]"},
        {"%-4.4s", "abcdef", "abcd"},
        {"%s", "%d^H", "%d^H"},
        {"%q%lq%d", 1, "%q%q1"},
        {"%%%d", 1, "%1"},
        {"100%", 1, "100%"},
        {"%l", 1, "%"},
        {"%d,%s,%2d,%c.", 1, "1,,  ,."},
        {"[%s]", 1, "[]"},
        {"[%d]", "a", "[]"},
        {"[%x]", 1.5, "[]"},
    };
    for (const auto& [format, argument, text] : cases) {
        EXPECT_EQ(STRFMT(format, argument), text) << format;
        EXPECT_EQ(format_data(format, argument), text) << format;
    }
}

TEST_F(Format, TheScreenCutsWhereADataFileLosesNothing) {
    // On the screen zeros go before a finished "-12", while data keeps the sign in front. Until a
    // formatter for reals is registered, the screen shows a notice instead, cut to the field:
    // width 10 leaves "See StrFmt".
    const struct {
        std::string_view format;
        FormatArgument argument;
        std::string_view on_screen, in_file;
    } cases[] = {
        {"%3u", 1234, "123", "1234"},      {"%+3d", 123, "+12", "+123"},
        {"%-3s", "abcde", "abc", "abcde"}, {"%05d", -12, "00-12", "-0012"},
        {"%05s", "-a", "000-a", "000-a"},  {"%10.6f", 3.0, "See StrFmt", "  3.000000"},
        {"%3.2f", 270, "See", "270.00"},   {"%E", -0.5, "See StrFmtFlts()", "-5.000000E-01"},
    };
    for (const auto& [format, argument, on_screen, in_file] : cases) {
        EXPECT_EQ(STRFMT(format, argument), on_screen) << format;
        EXPECT_EQ(format_data(format, argument), in_file) << format;
    }
}

TEST_F(Format, RealsInDataMatchTheCLibrary) {
    for (const char* format : {"%10.6f", "%.0f", "%+012.3f", "%e", "%.2E", "%g", "%.0g", "%.12G"})
        for (const double value : {0.0, -1.005, 2.5, 123456.789, 1e-7, -DBL_MAX}) {
            // Large enough for -DBL_MAX under "%10.6f": a sign, 309 digits, the point and six
            // decimals.
            char expected[400];
            std::snprintf(expected, sizeof expected, format, value);
            EXPECT_EQ(format_data(format, value), expected) << format;
        }
}

TEST_F(Format, OnlyTheScreenRuleLimitsTheLength) {
    // The size counts a terminator, so 6 allows five characters.
    EXPECT_EQ(STRNFMT(6, "abc%d", 1234), "abc12");
    // The field of 9 shrinks to the two places left, so the digit survives instead of being cut
    // off.
    EXPECT_EQ(STRNFMT(6, "abc%9d", 1), "abc 1");
    EXPECT_EQ(STRNFMT(0, "abc"), "");

    const std::string long_text(40000, 'x');
    // One below a size of 32,000, again for the terminator.
    EXPECT_EQ(STRFMT(long_text).size(), 31999);
    std::string line = "head";
    append_data(line, "%s%3d", long_text, 7);
    EXPECT_EQ(line, "head" + long_text + "  7");
}

TEST_F(Format, TheZeroPadCharacterLastsFromCallToCall) {
    EXPECT_EQ(STRFMT("%P*%05d", 7), "****7");
    // The star set in the previous call still replaces the zeros, but the blank fill of "%3d" is
    // unaffected.
    EXPECT_EQ(STRFMT("%03d%3d", 7, 8), "**7  8");
}

TEST_F(Format, AHookServesEveryItemOfOneCall) {
    // The hook writes only the content, and the padding to the width follows afterwards. It lasts
    // for one call, so the next STRFMT prints "%a" unchanged.
    _STRSETFMT([](std::string& out, FormatItem& item) { out.append(item.take_argument().integer(), item.letter); });
    EXPECT_EQ(STRFMT("%3a %2b", 2, 5), " aa bb");
    EXPECT_EQ(STRFMT("%a", 2), "%a");
}

TEST_F(Format, ARegisteredFormatterConvertsRealsOnTheScreen) {
    _STRFMTFLTS(format_real);
    // The screen rule cuts rather than rounds: 0.666667 in four places becomes 0.66.
    EXPECT_EQ(STRFMT("%+f %4f %d", 1.5, 2.0 / 3, 9), "+1.500000 0.66 9");
}

TEST_F(Format, TextFromOutsideIsMarkedWithoutItsFill) {
    // A size of 16 leaves 15 characters, so the last string loses "fgh". The stretch for "^B"
    // starts at 4, after two blanks of fill. The format's own "^H", the Markup argument, the
    // number and the empty string get no stretch, and the adjoining stretches at 9 and 10 stay
    // separate.
    const MarkedText marked =
        format_marked(16, "^H%4s%s%d%s%c%s", pack_arguments("^B", Markup("^R"), 5, "", '\n', "abcdefgh"));
    EXPECT_EQ(marked.text, "^H  ^B^R5\nabcde");
    using Stretch = MarkedText::Stretch;
    EXPECT_THAT(marked.literal, testing::ElementsAre(Stretch{4, 2}, Stretch{9, 1}, Stretch{10, 5}));
}

TEST_F(Format, NoFormatOverrunsItsSize) {
    // Repeated percent signs make conversions frequent, and the digits can spell very large
    // widths.
    constexpr std::string_view alphabet = "%%%%-|+ 0199.lPdxscfe";
    std::minstd_rand random;
    for (int round = 0; round < 3000; ++round) {
        std::string format;
        for (auto length = random() % 14; length > 0; --length)
            format += alphabet[random() % alphabet.size()];
        const MarkedText marked = format_marked(12, format, pack_arguments("abcdefg", -3, 2.5));
        ASSERT_LE(marked.text.size(), 11) << format;
        for (const auto& [start, length] : marked.literal)
            ASSERT_LE(start + length, marked.text.size()) << format;
        // The data rule takes no size, so this checks that a huge width cannot make its output
        // grow without bound.
        ASSERT_LT(format_data(format, -3, 2.5, "abcdefg").size(), 70000) << format;
    }
}

} // namespace
} // namespace quastell
