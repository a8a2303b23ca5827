/*
 * Tests the eight question colours: the built-in set, the written form, and how the parser copes
 * with partial or damaged text. The written form is each number in decimal followed by 'l', with
 * single spaces between. parsed always starts from the built-in set, so an entry the parser never
 * reaches keeps its built-in value.
 */
#include "quiz/QuestionColorSet.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {
using Entries = std::array<std::int32_t, 8>;
const Entries kBuiltIn{1669370, 16082070, 13171737, 8421504, 1372410, 8388736, 16711935, 8388608};

Entries parsed(const std::string& text)
{
    QuestionColorSet set = QuestionColorSet::builtIn();
    parseQuestionColors(text, set);
    return set.entries;
}

// Overwrites only the first entries with the given values and keeps the rest built-in. Expecting
// this result shows that parsing stopped right after those entries.
Entries builtInWith(std::initializer_list<std::int32_t> leading)
{
    Entries entries = kBuiltIn;
    std::copy(leading.begin(), leading.end(), entries.begin());
    return entries;
}
}  // namespace

TEST(QuestionColorSet, BuiltInColours)
{
    const QuestionColorSet set = QuestionColorSet::builtIn();
    EXPECT_EQ(set.entries, kBuiltIn);
    // Read from the lowest byte up, entry 1 holds 250, 120 and 25.
    EXPECT_EQ(set.entry(1) & 0xFF, 250);
    EXPECT_EQ((set.entry(1) >> 8) & 0xFF, 120);
    EXPECT_EQ((set.entry(1) >> 16) & 0xFF, 25);
}

TEST(QuestionColorSet, WrittenFormIsTheExact74Characters)
{
    const std::string text = formatQuestionColors(QuestionColorSet::builtIn());
    EXPECT_EQ(text, "1669370l 16082070l 13171737l 8421504l 1372410l 8388736l 16711935l 8388608l");
    // The eight numbers have 7, 8, 8, 7, 7, 7, 8 and 7 digits, 59 in all. Adding 8 'l' letters and
    // 7 spaces gives 74.
    EXPECT_EQ(text.size(), 74u);
}

TEST(QuestionColorSet, WrittenFormReadsBackAndKeepsNegativeAndLargeValues)
{
    // Covers both 32-bit extremes and a value with the top byte set, so both writing and reading
    // must keep the full signed range.
    QuestionColorSet set{{-1, 0, 2147483647, -2147483647 - 1, 5, 6, 7, 0x12FFFFFF}};
    const std::string text = formatQuestionColors(set);
    EXPECT_EQ(text.substr(0, 6), "-1l 0l");
    EXPECT_EQ(parsed(text), set.entries);
}

TEST(QuestionColorSet, ParsingRules)
{
    struct Case {
        const char* what;
        std::string text;
        Entries expected;
    };
    // A number is stored even when the character after it is not a lower-case 'l', but parsing
    // then stops. An item that is not a number, or is out of 32-bit range, stores nothing and also
    // stops parsing. For example, "5 l 6l" keeps only 5.
    const Case cases[] = {
        {"empty file", "", kBuiltIn},
        {"two items", "100l 200l", builtInWith({100, 200})},
        {"numbers without l", "1 2 3 4 5 6 7 8", builtInWith({1})},
        {"upper-case L stops after storing", "11l 22L 33l", builtInWith({11, 22})},
        {"line breaks and several spaces", "1l\n2l\r\n3l   4l\t5l 6l 7l 8l", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no space after l", "1l2l3l4l5l6l7l8l", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"white space before the first", "\n\n  9l", builtInWith({9})},
        {"text after the eighth ignored", "1l 2l 3l 4l 5l 6l 7l 8l 9l garbage", {1, 2, 3, 4, 5, 6, 7, 8}},
        {"signs", "+5l -6l", builtInWith({5, -6})},
        {"space between number and l", "5 l 6l", builtInWith({5})},
        {"letters first", "abc", kBuiltIn},
        {"sign without digits", "-l 5l", kBuiltIn},
        {"number beyond 32 bits", "1l 99999999999l 3l", builtInWith({1})},
        {"largest and smallest 32-bit", "2147483647l -2147483648l", builtInWith({2147483647, -2147483647 - 1})},
        {"one past the largest", "2147483648l", kBuiltIn},
        {"binary bytes", std::string("7l\0\xff\x01 8l", 9), builtInWith({7})},
        {"leading zeros", "0007l", builtInWith({7})},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(c.text), c.expected) << c.what;
}

TEST(QuestionColorSet, EndlessDigitsStopWithoutOverflow)
{
    // A run of over a million nines is refused without overflowing. The entry read before it, 3,
    // stays.
    EXPECT_EQ(parsed("3l " + std::string(1 << 20, '9') + "l"), builtInWith({3}));
}
