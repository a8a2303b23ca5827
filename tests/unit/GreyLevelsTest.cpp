/*
 * Tests drawGreyLevels, which copies a 405 × 405 view of a picture from a scroll origin into a
 * result area. Each component is cut down to a multiple of a step. List item i gives i + 1 bits
 * and a step of 256 >> (i + 1). Item 7 copies unchanged, and items outside 0–7 draw nothing.
 */
#include "picture/GreyLevels.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

namespace {
Bitmap greyLevels(const Bitmap& picture, int originX, int originY, int itemIndex)
{
    // Starts from the fixture's blank result area, so untouched pixels can be compared with it.
    Bitmap target = resultArea();
    drawGreyLevels(picture, originX, originY, itemIndex, target);
    return target;
}
}  // namespace

TEST(GreyLevels, BitsAndStepOfEachListItem)
{
    const int steps[] = {128, 64, 32, 16, 8, 4, 2, 1};
    for (int index = 0; index < 8; ++index) {
        EXPECT_EQ(greyLevelBits(index), index + 1) << index;
        EXPECT_EQ(greyLevelStep(index), steps[index]) << index;
    }
    for (int index : {-1, 8}) {
        EXPECT_EQ(greyLevelBits(index), 0) << index;
        EXPECT_EQ(greyLevelStep(index), 0) << index;
    }
}

TEST(GreyLevels, TwoLevelsAndBeyondASmallerPicture)
{
    Bitmap picture(100, 100);
    // Two levels with step 128: 127 falls to 0, while 128 and 129 fall to 128. Pixels beyond the
    // 100 × 100 picture come out as white does, grey 128.
    picture.setPixel(1, 0, rgbColor(127, 128, 129));
    const Bitmap after = greyLevels(picture, 0, 0, 0);
    EXPECT_EQ(after.pixel(0, 0), rgbColor(128, 128, 128));
    EXPECT_EQ(after.pixel(1, 0), rgbColor(0, 128, 128));
    EXPECT_EQ(after.pixel(100, 0), rgbColor(128, 128, 128));
    EXPECT_EQ(after.pixel(404, 404), rgbColor(128, 128, 128));
}

TEST(GreyLevels, MatchesThePixelByPixelFormula)
{
    for (const Scrolled& s : scrolledPictures())
        for (int index = 0; index < 8; ++index) {
            // Integer division then multiplication rounds each component down, so 200 with step 64
            // gives 192.
            const int step = 256 >> (index + 1);
            const Bitmap after = greyLevels(s.picture, s.originX, s.originY, index);
            for (int y = 0; y < 405; ++y)
                for (int x = 0; x < 405; ++x) {
                    const ColorValue p = s.picture.pixel(s.originX + x, s.originY + y);
                    const ColorValue expected = rgbColor(redOf(p) / step * step, greenOf(p) / step * step,
                                                         blueOf(p) / step * step);
                    ASSERT_EQ(after.pixel(x, y), expected) << x << "," << y << " item " << index;
                }
        }
}

TEST(GreyLevels, TwoHundredFiftySixLevelsCopyTheVisibleSquare)
{
    const Bitmap picture = randomPicture(500, 450, 7);
    Bitmap expected(405, 405);
    // Item 7 has step 1, so the view from origin (60, 30) must come through as a plain copy.
    expected.copyRect({0, 0, 405, 405}, picture, {60, 30, 465, 435});
    EXPECT_TRUE(samePixels(greyLevels(picture, 60, 30, 7), expected));
}

TEST(GreyLevels, ItemOutsideTheListDrawsNothing)
{
    const Bitmap picture = randomPicture(405, 405, 8);
    for (int index : {-1, 8, 100}) EXPECT_TRUE(samePixels(greyLevels(picture, 0, 0, index), resultArea()));
}
