/*
 * Checks integerOrZero. Text reads as its number only when it is optional leading spaces, an
 * optional sign and decimal digits within the 32-bit signed range. Anything else reads as zero,
 * including overflow, hex, inner or trailing spaces, an embedded NUL and control characters.
 */
#include "platform/IntegerText.h"

#include <gtest/gtest.h>

#include <string>

TEST(IntegerText, SignedDecimalWithinThirtyTwoBitsElseZero)
{
    struct Case {
        std::string text;
        int number;
    };
    const Case cases[] = {
        {"35", 35},   {"  -7", -7},  {"+0", 0},      {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", 0}, {"-2147483649", 0}, {"0x14", 0}, {"1 2", 0}, {"12 ", 0}, {"", 0}, {"-", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(integerOrZero(c.text), c.number) << '"' << c.text << '"';
}

TEST(IntegerText, VeryLongAndControlTextsReadAsZero)
{
    EXPECT_EQ(integerOrZero(std::string(100000, '9')), 0);
    std::string spacesThenNumber(100000, ' ');
    spacesThenNumber.append("35");
    EXPECT_EQ(integerOrZero(spacesThenNumber), 35);
    EXPECT_EQ(integerOrZero(std::string("2\0" "0", 3)), 0);
    EXPECT_EQ(integerOrZero("\x1b[20"), 0);
}
