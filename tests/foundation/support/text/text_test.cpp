/*
 * Checks number conversions and string edits as pure functions, with no machine behind them. Most
 * cases sit in tables that pair a computed result with the expected text, so adding a case takes
 * one line. The conversions are judged by everything they report: value, digit count, unread rest
 * and flags. The string edits are judged mainly at their limits, where some cut the text and
 * others leave it alone.
 */
#include "foundation/support/text/convert.h"
#include "foundation/support/text/strings.h"

#include <gtest/gtest.h>

namespace quastell {
namespace {

/// The whole outcome of a conversion as "value digits [rest] flags".
template <class Number>
std::string outcome(const Converted<Number>& number) {
    // Joining all fields into one string lets a single comparison cover them and shows the whole
    // result on failure.
    return (testing::Message() << number.value << ' ' << number.CVT_CT() << " [" << number.CVT_PNXT() << ']'
                               << (number.error ? " error" : "") << (number.CVT_ISDONE() ? " done" : "")
                               << (number.wrapped ? " wrapped" : ""))
        .GetString();
}

TEST(Conversions, ReadANumberAndTellHowFarTheyGot) {
    // Overflow wraps and sets a flag without being an error: 70000 - 65536 = 4464, and 2^64 + 5
    // gives 5. The count leaves out signs and the 0x prefix but includes exponent digits, so
    // "-12.5e1" counts 4. Trailing blanks stay in the rest yet still count as done. A bare "0x" or
    // an exponent without digits is an error, though "7E" keeps its 7.
    const std::pair<std::string, std::string_view> cases[] = {
        {outcome(CVTATOI(" \t-42  ")), "-42 2 [  ] done"},
        {outcome(CVTATOI("+42x")), "42 2 [x]"},
        {outcome(CVTATOI("+-4")), "0 0 [-4] error"},
        {outcome(CVTATOI("  ")), "0 0 [] error done"},
        {outcome(CVTATOI("-32768")), "-32768 5 [] done"},
        {outcome(CVTATOI("32768")), "-32768 5 [] done wrapped"},
        {outcome(CVTATOU("70000")), "4464 5 [] done wrapped"},
        {outcome(CVTATOU("-1")), "0 0 [-1] error"},
        {outcome(CVTATOH("0X1fg")), "31 2 [g]"},
        {outcome(CVTATOH("0")), "0 1 [] done"},
        {outcome(CVTATOH("0x")), "0 0 [] error done"},
        {outcome(CVTATOO("19")), "1 1 [9]"},
        {outcome(CVTATOL("-2147483648")), "-2147483648 10 [] done"},
        {outcome(CVTATOL("18446744073709551621")), "5 20 [] done wrapped"},
        {outcome(CVTATOLH(" 0xFFFFffff;")), "4294967295 8 [;]"},
        {outcome(CVTATOD(" -12.5e1")), "-125 4 [] done"},
        {outcome(CVTATOD(".5")), "0.5 1 [] done"},
        {outcome(CVTATOD("1.25.3")), "1.25 3 [.3]"},
        {outcome(CVTATOD("25E-2")), "0.25 3 [] done"},
        {outcome(CVTATOD("7E")), "7 1 [] error done"},
        {outcome(CVTATOD("x")), "0 0 [x] error"},
        {outcome(CVTATOD("0e999")), "0 4 [] done"},
        {outcome(CVTATOD("1e65536")), "inf 6 [] done"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST(Conversions, TheEngineMovesTheTextOn) {
    std::string_view text = "101 -11";
    // The view is passed by reference and moved past what was read, so the second call starts at
    // the blank before -11. The calls must stay in this order.
    EXPECT_EQ(_ATOBASE(text, 2, Signedness::signed_number).value, 5);
    EXPECT_EQ(_ATOBASE(text, 2, Signedness::signed_number).value, -3);
    EXPECT_EQ(text, "");
}

TEST(Conversions, WriteDigitsInAnyBase) {
    EXPECT_EQ(CVTITOA(-32768), "-32768");
    EXPECT_EQ(CVTITOA(0), "0");
    // Only the low 16 bits are written: 65536 + 255 becomes FF.
    EXPECT_EQ(CVTUTOA(65536 + 255, 16), "FF");
    // The magnitude of INT32_MIN does not fit in a signed 32-bit value, so negating it as one
    // would overflow.
    EXPECT_EQ(CVTLTOA(INT32_MIN, 16), "-80000000");
    EXPECT_EQ(CVTLTOA(35, 36), "Z");
    EXPECT_EQ(CVTULTOA(UINT32_MAX, 8), "37777777777");
}

TEST(Strings, SearchesGiveAnIndex) {
    EXPECT_EQ(STRIDXC('b', "abcb"), 1);
    EXPECT_EQ(STRIDXC('x', "abc"), not_found);
    // The terminator can be searched for and is found at the length.
    EXPECT_EQ(STRIDXC('\0', "abc"), 3);
    EXPECT_EQ(STRIDXNC('a', "aaa"), 3);
    EXPECT_EQ(STRIDXNC('a', "aba"), not_found);
    // 0xDB must compare as unsigned; as a negative char it would count as below '\r' and stop the
    // search at 1. Without a match the length is returned.
    EXPECT_EQ(STRIDXLE('\r', "a\xDB\rb"), 2);
    EXPECT_EQ(STRIDXLE('\r', "ab"), 2);
    // The result is the distance back from the start index: from 3 to the slash at 1 is 2. The
    // last argument is the farthest distance allowed, so 1 finds nothing.
    EXPECT_EQ(STRRIDXC('/', "a/bc/d", 3, 2), 2);
    EXPECT_EQ(STRRIDXC('/', "a/bc/d", 3, 1), not_found);
    EXPECT_EQ(STRRIDXC('/', "a/bc/d", 4, 0), 0);
    EXPECT_EQ(STRIDXSET(",;", "ab;c,"), 2);
    EXPECT_EQ(STRIDXNSET("ab", "abba"), not_found);
}

TEST(Strings, EditsKeepToTheirSizes) {
    // For STRNINSC, STRNINS and STRNZCPY the size includes a terminator, so 4 keeps three
    // characters, whereas the 2 given to STRNZSET is a plain count. An insertion with no room or
    // nothing to insert returns the text uncut. Centring "abc" in 8 splits five fill characters
    // into two on the left and three on the right, and STRCENTER adds the left part only. STRRJUST
    // cuts text that is too long, but STRJUSTIN does not.
    const std::pair<std::string, std::string_view> cases[] = {
        {STRINSC("bc", 'a'), "abc"},
        {STRNINSC("bcdef", 'a', 4), "abc"},
        {STRNINSC("bcd", 'a', 1), "bcd"},
        {STRNINS("abcd", "xyz", 6), "xyzab"},
        {STRNINS("abcd", "xyz", 3), "xy"},
        {STRNINS("abcd", "", 3), "abcd"},
        {STRLDEL("abc", 1), "bc"},
        {STRLDEL("abc", 9), ""},
        {STRNZCPY("abc", 3), "ab"},
        {STRNZCPY("abc", INT32_MIN), ""},
        {STRNZSET(2, '#'), "##"},
        {STRNZSET(-1, '#'), ""},
        {STROVERLAY("xxxxx", "ab"), "abxxx"},
        {STROVERLAY("xy", "abc"), "ab"},
        {STRUPPER("az{\xE4"), "AZ{\xE4"},
        {STRTRIM(std::string("\t a b\r \t")), "a b\r"},
        {STRCENTER("ab", 7), "  ab"},
        {STRPADR("ab", 4), "ab  "},
        {STRPADR("abc", 2), "abc"},
        {STRRJUST("ab", 4), "  ab"},
        {STRRJUST("abcdef", 3), "abc"},
        {STRJUSTIN("abcdef", 3, Justify::right, '-'), "abcdef"},
        {STRJUSTFLD(8, Justify::centre, '-', "abc"), "--abc---"},
        {STRJUSTFLD(4, Justify::right, '-', "0123456789"), "0123"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST(Strings, TokensComeTrimmedWithTheirDelimiters) {
    std::string_view text = "  alpha , ;be ta ";
    std::string tokens;
    // The last token has no delimiter and reports zero, shown here as '$'. The blank between ','
    // and ';' trims to an empty token, which must still be delivered, while the blank inside "be
    // ta" stays.
    while (const auto token = STRTOKEN(text, ",;"))
        tokens += "<" + std::string(token->text) + ">" + (token->STRTOKDELIM() ? token->STRTOKDELIM() : '$');
    EXPECT_EQ(tokens, "<alpha>,<>;<be ta>$");
}

TEST(Strings, ComparisonsCanIgnoreCase) {
    EXPECT_TRUE(equal_ignoring_case("Pelor.Set", "PELOR.set"));
    // These two differ by 0x20, just as upper and lower case letters do, so folding must be
    // confined to letters.
    EXPECT_FALSE(equal_ignoring_case("[", "{"));
    EXPECT_LT(compare_ignoring_case("ab", "ABC"), 0);
    // 0xE4 ranks above 'z' only when characters compare as unsigned.
    EXPECT_GT(compare_ignoring_case("\xE4", "z"), 0);
    EXPECT_TRUE(ends_with_ignoring_case("top.SCH", ".sch"));
    // The text is shorter than the ending, so the comparison must not reach back before its start.
    EXPECT_FALSE(ends_with_ignoring_case("h", ".sch"));
}

} // namespace
} // namespace quastell
