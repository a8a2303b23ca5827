/*
 * Unit tests pin down the text helpers: fixed-width binary and hex digits, byte lists,
 * comma-grouped integers, two-decimal figures, the bit-to-byte and byte-to-KB/MB sentences, and
 * the display width of mixed half- and full-width text that lines up table columns. Each check
 * compares a whole output string, so any change to spacing, punctuation or rounding in those
 * helpers shows here.
 */
#include "numbers/DataAmount.h"
#include "numbers/NumberText.h"
#include "numbers/TextColumns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

TEST(NumberText, DigitsOfEveryBase)
{
    EXPECT_EQ(binaryDigits(25, 8), "00011001");
    EXPECT_EQ(binaryDigits(250, 8), "11111010");
    EXPECT_EQ(binaryDigits(9, 4), "1001");
    // 0x1F is 11111 in binary; four digits keep only the lowest four bits, 1111. The call neither
    // widens the result nor fails.
    EXPECT_EQ(binaryDigits(0x1F, 4), "1111");  // only the lowest bits
    EXPECT_EQ(hexDigits(250, 2), "FA");
    EXPECT_EQ(hexDigits(5, 2), "05");
    EXPECT_EQ(hexDigits(0x20BB7, 5), "20BB7");

    const std::vector<std::uint8_t> bytes{0xE3, 0x81, 0x82};
    EXPECT_EQ(hexBytes(bytes), "E3 81 82");
    EXPECT_EQ(binaryBytes(bytes), "11100011 10000001 10000010");
    // An empty byte list gives an empty string, with no separator.
    EXPECT_EQ(hexBytes({}), "");
}

TEST(NumberText, GroupedWholeNumbersAndTwoDecimals)
{
    const std::pair<std::int64_t, const char*> grouped[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {16777216, "16,777,216"},
        {-1024, "-1,024"},
        {-999, "-999"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    // The int64 minimum is listed because its magnitude cannot be negated within int64, yet every
    // digit must still come out grouped.
    for (const auto& [value, text] : grouped) EXPECT_EQ(groupedNumber(value), text) << value;

    // 999.999 rounds to 1000.00 before grouping, so the comma appears in 1,000.00.
    const std::pair<double, const char*> decimals[] = {
        {266.73957, "266.74"}, {0.87890625, "0.88"}, {900, "900.00"},          {-3.5, "-3.50"},
        {999.999, "1,000.00"}, {292968.75, "292,968.75"}, {-1234567.891, "-1,234,567.89"},
    };
    for (const auto& [value, text] : decimals) EXPECT_EQ(twoDecimals(value), text) << value;
    // Values that are not finite, NaN and infinity, print as a single question mark.
    EXPECT_EQ(twoDecimals(std::nan("")), "?");
    EXPECT_EQ(twoDecimals(std::numeric_limits<double>::infinity()), "?");
}

TEST(DataAmount, BitsRoundUpToWholeBytes)
{
    // Each pair is bits then bytes, with bytes being bits divided by 8 and rounded up: 484 / 8 =
    // 60.5 becomes 61, and 9 becomes 2.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 0}, {1, 1}, {7, 1}, {8, 1}, {9, 2}, {484, 61}, {492075, 61510}, {3936600, 492075},
    };
    for (const auto& [bits, bytes] : cases) EXPECT_EQ(bytesForBits(bits), bytes) << bits;

    // The rounding note is added only when the bits are not a multiple of 8, so 1024 bits, exactly
    // 128 bytes, goes without it.
    EXPECT_EQ(bitsToBytesText(1), "1 ビット → 1 バイト（端数は切り上げ）");
    EXPECT_EQ(bitsToBytesText(484), "484 ビット → 61 バイト（端数は切り上げ）");
    EXPECT_EQ(bitsToBytesText(1024), "1,024 ビット → 128 バイト");
}

TEST(DataAmount, BytesInKilobytesAndMegabytes)
{
    // KB is bytes / 1024 and MB is bytes / 1048576, each to two decimals: 921600 / 1024 = 900.00,
    // and 921600 / 1048576 ≈ 0.879 gives 0.88.
    EXPECT_EQ(dataAmountText(921600), "921,600 バイト ＝ 900.00 KB ＝ 0.88 MB（1KB = 1024バイト）");
    EXPECT_EQ(dataAmountText(492075), "492,075 バイト ＝ 480.54 KB ＝ 0.47 MB（1KB = 1024バイト）");
    EXPECT_EQ(dataAmountText(1048576), "1,048,576 バイト ＝ 1,024.00 KB ＝ 1.00 MB（1KB = 1024バイト）");
    // A figure that would read 0.00 is left out.
    EXPECT_EQ(dataAmountText(300), "300 バイト ＝ 0.29 KB（1KB = 1024バイト）");
    // 5243 / 1048576 ≈ 0.0050001 rounds to 0.01 and is shown, while 5242 gives ≈ 0.0049992, which
    // rounds to 0.00 and is dropped; the pair marks the cut-off.
    EXPECT_EQ(dataAmountText(5243), "5,243 バイト ＝ 5.12 KB ＝ 0.01 MB（1KB = 1024バイト）");
    EXPECT_EQ(dataAmountText(5242), "5,242 バイト ＝ 5.12 KB（1KB = 1024バイト）");
    // 6 / 1024 ≈ 0.0059 rounds to 0.01 KB, but 5 / 1024 ≈ 0.0049 rounds to 0.00, so from 5 bytes
    // down only the byte count remains.
    EXPECT_EQ(dataAmountText(6), "6 バイト ＝ 0.01 KB（1KB = 1024バイト）");
    EXPECT_EQ(dataAmountText(5), "5 バイト");
    EXPECT_EQ(dataAmountText(0), "0 バイト");
}

TEST(TextColumns, FullWidthCharactersTakeTwoColumns)
{
    // Widths are counted in columns. ASCII and half-width katakana take one each; full-width
    // characters, including 赤, the full-width parentheses and ×, take two. In UTF-8（16進数）, five
    // ASCII letters, two digits, two kanji and two brackets give 5 + 2 + 4 + 4 = 15.
    EXPECT_EQ(displayWidth(""), 0);
    EXPECT_EQ(displayWidth("FA 01"), 5);
    EXPECT_EQ(displayWidth("赤"), 2);
    EXPECT_EQ(displayWidth("ｱｲ"), 2);  // half-width katakana
    EXPECT_EQ(displayWidth("UTF-8（16進数）"), 15);
    EXPECT_EQ(displayWidth("16 × 16"), 8);
}

TEST(TextColumns, CellsLineUpByDisplayWidth)
{
    using Align = TextTable::Align;
    // Each column is as wide as its widest cell in display width: 2 for the first (赤, ab) and 6
    // for the second (10進数 is 2 + 2 × 2). Cells are joined by two spaces, and right-aligned cells
    // are padded on the left, so 5 gets five spaces.
    TextTable table({Align::Left, Align::Right});
    table.addRow({"", "10進数"});
    // A third cell beyond the two alignments is still printed after the same two-space gap. Rows
    // without one end at their last cell, with no trailing spaces.
    table.addRow({"赤", "5", "note"});
    // A free-standing line is printed as given after the prefix and does not widen any column.
    table.addLine("a line wider than every column");
    table.addRow({"ab", "250"});
    EXPECT_EQ(table.lines("  "), (std::vector<std::string>{
                                     "      10進数",
                                     "  赤       5  note",
                                     "  a line wider than every column",
                                     "  ab     250",
                                 }));
}
