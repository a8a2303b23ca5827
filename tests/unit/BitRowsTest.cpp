#include "characters/BitRows.h"
#include "characters/Digitisation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(BitRows, SmallBitmapCountsOnlyExactBlackInItsTopLeft16)
{
    Bitmap small(33, 33);
    small.setPixel(0, 0, kBlack);
    small.setPixel(3, 1, kBlack);
    small.setPixel(15, 15, kBlack);
    small.setPixel(5, 2, 0x010101);  // nearly black is no ink
    small.setPixel(16, 0, kBlack);   // beyond the 16 × 16 pixels
    small.setPixel(0, 16, kBlack);

    const std::vector<std::string> rows = smallBitmapRows(small);
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], "1000000000000000");
    EXPECT_EQ(rows[1], "0001000000000000");
    EXPECT_EQ(rows[2], "0000000000000000");
    EXPECT_EQ(rows[15], "0000000000000001");
    for (int y = 3; y < 15; ++y) EXPECT_EQ(rows[y], std::string(16, '0')) << y;
}

namespace {
// The result digitise draws for an outline with the given black rectangles.
Bitmap digitised(std::initializer_list<Rect> ink, int gridCount)
{
    Bitmap outline(297, 297);
    for (const Rect& r : ink) outline.fillRect(r, kBlack);
    Bitmap result(289, 297);
    digitise(outline, result, gridCount);
    return result;
}
}  // namespace

TEST(BitRows, DigitisedGridOneDigitACell)
{
    // N = 3: cells of 96. Cell (1, 0) is wholly inked; cell (0, 2) exactly half, which is black;
    // cell (2, 2) one pixel short of half.
    const Bitmap three = digitised({{96, 0, 192, 96}, {0, 192, 48, 288}, {192, 192, 240, 287}}, 3);
    EXPECT_EQ(digitisedGridRows(three, 3), (std::vector<std::string>{"010", "000", "100"}));

    // N = 21 gives 22 cells of 13 a side: the last column is cell 21.
    const Bitmap twentyOne = digitised({{273, 0, 286, 13}, {0, 273, 13, 286}}, 21);
    const std::vector<std::string> rows = digitisedGridRows(twentyOne, 21);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0], "0000000000000000000001");
    EXPECT_EQ(rows[21], "1000000000000000000000");
}

TEST(BitRows, GridsOfMoreThan32CellsGiveNoRows)
{
    const Bitmap blank = digitised({}, 32);
    const std::vector<std::string> rows = digitisedGridRows(blank, 32);  // 32 cells of 9
    ASSERT_EQ(rows.size(), 32u);
    EXPECT_EQ(rows[31], std::string(32, '0'));
    EXPECT_TRUE(digitisedGridRows(blank, 33).empty());  // 36 cells of 8
    EXPECT_TRUE(digitisedGridRows(blank, 99).empty());
}
