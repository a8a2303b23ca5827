#include "app/StartKey.h"

#include <gtest/gtest.h>

#include <string>

TEST(StartKey, TensDigitOfTheTypedText)
{
    struct Case {
        std::string text;
        int digit;
    };
    const Case cases[] = {
        {"20", 2}, {"25", 2}, {"120", 2}, {"+20", 2}, {" 20", 2}, {"   20", 2},
        {"10", 1}, {"95", 9}, {"90", 9}, {"99", 9}, {"190", 9},
        {"60", 6}, {"89", 8},
        {"7", 0}, {"0", 0}, {"100", 0}, {"105", 0}, {"0020", 2},
        // Not a number: counts as 0.
        {"", 0}, {"abc", 0}, {"２０", 0}, {"20 ", 0}, {"2 0", 0}, {"+", 0}, {"-", 0}, {" ", 0},
        {"\t20", 0}, {"20\n", 0}, {"0x14", 0}, {"$14", 0}, {"1e2", 0}, {"+-20", 0},
        // Negative numbers keep their sign through the remainder.
        {"-5", 0}, {"-105", 0}, {"-20", -2}, {"-99", -9},
        // Beyond the signed 32-bit range: counts as 0.
        {"12345678901", 0}, {"2147483648", 0}, {"-2147483649", 0},
        {"2147483647", 4}, {"-2147483648", -4},
    };
    for (const Case& c : cases) EXPECT_EQ(startKeyTensDigit(c.text), c.digit) << '"' << c.text << '"';
}
