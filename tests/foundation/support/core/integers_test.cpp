/*
 * Pins down integer arithmetic at its edges: narrowing, division, conversion from reals and byte
 * fields. Where the exact result does not exist or does not fit, a defined value is expected.
 * Division is compared with real arithmetic over a small range, the rest with fixed values.
 */
#include "foundation/support/core/integers.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <string>

namespace quastell {
namespace {

TEST(Integers, WrappingKeepsTheLowBitsAndClampingTheNearestValue) {
    EXPECT_EQ(wrap16(40000), -25536);
    EXPECT_EQ(wrap_u16(-1), 65535);
    EXPECT_EQ(wrap32(0x1'8000'0000), INT32_MIN);
    EXPECT_EQ(clamp16(40000), 32767);
    EXPECT_EQ(clamp16(-40000), -32768);
    EXPECT_EQ(clamp_u16(-1), 0);
    EXPECT_EQ(make_word(0x112, -1), 0x12FF);
    EXPECT_EQ(make_long(-1, 2), 0xFFFF0002);
    EXPECT_EQ(high_byte(-256), 0xFF);
}

TEST(Integers, DivisionsRoundAsRealArithmeticDoes) {
    for (int dividend = -20; dividend <= 20; ++dividend)
        for (const int divisor : {-7, -4, -1, 1, 2, 5}) {
            SCOPED_TRACE(testing::Message() << dividend << " / " << divisor);
            const double exact = static_cast<double>(dividend) / divisor;
            EXPECT_EQ(floor_div(dividend, divisor), std::floor(exact));
            EXPECT_EQ(ceil_div(dividend, divisor), std::ceil(exact));
            // std::round takes halves away from zero: 5 / 2 gives 3 and -5 / 2 gives -3.
            EXPECT_EQ(rounded_div(dividend, divisor), std::round(exact));
            // The remainder takes the divisor's sign: -7 by 5 gives -7 + 10 = 3.
            EXPECT_EQ(floor_mod(dividend, divisor), dividend - std::floor(exact) * divisor);
        }
}

TEST(Integers, NoDivisionTraps) {
    EXPECT_EQ(rounded_div(7, 0), 0);
    // The true quotient, 2^63, does not fit and wraps back to the dividend.
    EXPECT_EQ(floor_div(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(mul_div(2'000'000'000, 3, 4), 1'500'000'000);
    EXPECT_EQ(mul_div(INT32_MIN, -1, 1), INT32_MAX);
}

TEST(Integers, EveryRealBecomesAnInteger) {
    // 0.49999999999999994 is the double just below 0.5; adding 0.5 and truncating would give 1.
    const struct {
        double value;
        std::int32_t truncated, rounded;
    } cases[] = {{2.5, 2, 3},
                 {-2.5, -2, -3},
                 {0.49999999999999994, 0, 0},
                 {1e300, INT32_MAX, INT32_MAX},
                 {-HUGE_VAL, INT32_MIN, INT32_MIN},
                 {std::nan(""), 0, 0}};
    for (const auto& [value, truncated, rounded] : cases) {
        EXPECT_EQ(truncate32(value), truncated) << value;
        EXPECT_EQ(round32(value), rounded) << value;
    }
}

TEST(ByteFields, AreLittleEndianAndStopAtTheEnd) {
    std::array<std::uint8_t, 5> bytes{};
    write_u16(bytes, 0, -2);
    // Three bytes are left at offset 2, so 44 33 22 are stored and 11 is dropped.
    write_u32(bytes, 2, 0x11223344);
    // SIZE_MAX + 1 wraps to 0, so a bound check on that sum would let the write through.
    write_u16(bytes, SIZE_MAX, 0x7777);
    EXPECT_THAT(bytes, testing::ElementsAre(0xFE, 0xFF, 0x44, 0x33, 0x22));
    EXPECT_EQ(read_i16(bytes, 0), -2);
    EXPECT_EQ(read_u32(bytes, 1), 0x223344FF);
    // Bytes past the end count as zero: 33 22 gives 0x2233.
    EXPECT_EQ(read_u32(bytes, 3), 0x2233);

    std::string appended;
    append_u32(appended, 0x64636261);
    EXPECT_EQ(appended, "abcd");
}

} // namespace
} // namespace quastell
