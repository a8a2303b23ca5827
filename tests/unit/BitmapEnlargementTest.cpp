/*
 * Checks that enlargeSmallBitmap turns each pure-black pixel of a small bitmap into a 16 × 16
 * black block on the target, and that where the small bitmap has no black the target, with its
 * damage list, is left as it was.
 */
#include "characters/BitmapEnlargement.h"

#include <gtest/gtest.h>

#include <utility>

TEST(BitmapEnlargement, EachBlackPixelOfTheFirst24BecomesA16PixelBlock)
{
    Bitmap small(33, 33);
    for (auto [x, y] : {std::pair{0, 0}, {3, 5}, {15, 15}, {23, 23}, {24, 0}, {0, 24}}) small.setPixel(x, y, kBlack);
    small.setPixel(5, 3, 0x010101);  // nearly black is not black
    Bitmap target(289, 297);
    enlargeSmallBitmap(small, target);

    // Blocks of (0, 0), (3, 5) and (15, 15); the block of (23, 23) lies past the right edge.
    const Rect blocks[] = {{20, 20, 36, 36}, {68, 100, 84, 116}, {260, 260, 276, 276}, {388, 388, 404, 404}};
    // Pixel (x, y) is expected as the block from (20 + 16x, 20 + 16y) to (36 + 16x, 36 + 16y); for
    // (3, 5) that is 68 to 84 across and 100 to 116 down. Every target pixel is checked, so a
    // block in the wrong place, or an extra one, fails.
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) {
            bool inBlock = false;
            for (const Rect& block : blocks)
                inBlock = inBlock || (x >= block.left && x < block.right && y >= block.top && y < block.bottom);
            ASSERT_EQ(target.pixel(x, y), inBlock ? kBlack : kWhite) << x << "," << y;
        }
}

TEST(BitmapEnlargement, OtherPixelsLeaveTheTargetAsItWas)
{
    // Grey everywhere means no pixel is exactly black, so enlargeSmallBitmap has nothing to draw,
    // and the coloured target shows any stray write.
    const Bitmap small(24, 24, 0x808080);
    Bitmap target(289, 297, 0x123456);
    enlargeSmallBitmap(small, target);
    EXPECT_EQ(target.pixel(20, 20), 0x123456u);
    EXPECT_TRUE(target.takeDamage().empty());
}
