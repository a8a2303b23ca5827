/*
 * Checks tintComponent, tintItemIndex and drawTint against a separate restatement of the tint
 * formula. Combo-box texts map to item indexes from 0 for "+10" through 10 for "0" to 20 for
 * "-10". drawTint applies the red, green and blue items to the picture as seen from a scroll
 * origin and writes into the result area. Result pixels that lie beyond the picture are expected
 * to hold the tint of white.
 */
#include "picture/Tint.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The two formulas as the tint combo boxes describe them, each step truncating.
int tintedBySteps(int c, int k)
{
    // Items up to 10 move the component toward 255 by (10 − k) tenths of the gap. For example,
    // "+3" is item 7, so 100 + (3 × 155) ÷ 10 = 146.
    if (k <= 10) return c + ((10 - k) * (255 - c)) / 10;
    // Items above 10 cut the component by (k − 10) tenths; "-1" is item 11, so 255 − 255 ÷ 10 =
    // 230 after truncation.
    return c - ((k - 10) * c) / 10;
}

// drawTint writes into a fresh area from the fixtures, so no earlier result carries over.
Bitmap tint(const Bitmap& picture, int originX, int originY, TintItems items)
{
    Bitmap target = resultArea();
    drawTint(picture, originX, originY, items, target);
    return target;
}
}  // namespace

TEST(Tint, WorkedComponents)
{
    struct Case {
        int c;
        const char* item;
        int tinted;
    };
    // 0 with "+5" gives 5 × 255 ÷ 10 = 127.5, truncated to 127.
    const Case cases[] = {
        {100, "+3", 146}, {100, "+1", 115}, {100, "-1", 90}, {100, "-3", 70}, {255, "-1", 230},
        {100, "0", 100},  {0, "+5", 127},   {255, "+4", 255}, {0, "-4", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(tintComponent(c.c, tintItemIndex(c.item)), c.tinted) << c.c << " " << c.item;
    for (int c = 0; c < 256; ++c) {
        EXPECT_EQ(tintComponent(c, tintItemIndex("+10")), 255);
        EXPECT_EQ(tintComponent(c, tintItemIndex("-10")), 0);
        EXPECT_EQ(tintComponent(c, tintItemIndex("0")), c);
    }
}

TEST(Tint, TextsThatNameNoItemCountAsZero)
{
    EXPECT_EQ(tintItemIndex("+10"), 0);
    EXPECT_EQ(tintItemIndex("-10"), 20);
    // Only the exact texts from "+10" to "-10" name items. Spaces, a missing sign, "-0", "+11" or
    // full-width characters all map to index 10.
    for (const std::string text : {"", "3", " +3", "+3 ", "+11", "-0", "＋３", "abc"})
        EXPECT_EQ(tintItemIndex(text), 10) << '"' << text << '"';
    // Indexes outside 0 to 20 leave the component unchanged.
    EXPECT_EQ(tintComponent(100, -1), 100);
    EXPECT_EQ(tintComponent(100, 21), 100);
}

TEST(Tint, BeyondASmallerPictureIsTheTintOfWhite)
{
    Bitmap picture(100, 100);
    picture.setPixel(5, 5, rgbColor(100, 100, 100));
    const Bitmap after = tint(picture, 0, 0, {tintItemIndex("+10"), tintItemIndex("-3"), tintItemIndex("-10")});
    EXPECT_EQ(after.pixel(5, 5), rgbColor(255, 70, 0));
    // White under green item "-3" becomes 255 − (3 × 255) ÷ 10 = 179; red "+10" stays 255 and blue
    // "-10" gives 0.
    EXPECT_EQ(after.pixel(100, 0), rgbColor(255, 179, 0));
    EXPECT_EQ(after.pixel(404, 404), rgbColor(255, 179, 0));
}

TEST(Tint, MatchesThePixelByPixelFormula)
{
    const TintItems settings[] = {{10, 10, 10}, {0, 10, 20}, {7, 13, 3}, {20, 1, 15}};
    for (const Scrolled& s : scrolledPictures())
        for (const TintItems& items : settings) {
            const Bitmap after = tint(s.picture, s.originX, s.originY, items);
            for (int y = 0; y < 405; ++y)
                for (int x = 0; x < 405; ++x) {
                    // Result pixel (x, y) shows picture pixel (originX + x, originY + y); the low
                    // byte is red.
                    const ColorValue p = s.picture.pixel(s.originX + x, s.originY + y);
                    const ColorValue expected =
                        rgbColor(tintComponent(static_cast<int>(p & 0xFF), items.red),
                                 tintComponent(static_cast<int>((p & 0xFF00) >> 8), items.green),
                                 tintComponent(static_cast<int>((p & 0xFF0000) >> 16), items.blue));
                    ASSERT_EQ(after.pixel(x, y), expected) << x << "," << y;
                }
        }
}

TEST(Tint, EveryComponentWithEveryItem)
{
    for (int k = 0; k <= 20; ++k)
        for (int c = 0; c < 256; ++c) ASSERT_EQ(tintComponent(c, k), tintedBySteps(c, k)) << c << " item " << k;

    // Each row holds every value in every component; each item comes round to every component.
    Bitmap picture(256, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 256; ++x) picture.setPixel(x, y, rgbColor(x, (x + 85 * y + 1) % 256, (x + 170 * y + 2) % 256));
    for (int k = 0; k <= 20; ++k) {
        // Offsets of 7 and 14 modulo 21 give green and blue different items from red on each pass.
        // Over the 21 passes, each component receives every item.
        const TintItems items{k, (k + 7) % 21, (k + 14) % 21};
        const Bitmap after = tint(picture, 0, 0, items);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 256; ++x) {
                const ColorValue p = picture.pixel(x, y);
                ASSERT_EQ(after.pixel(x, y), rgbColor(tintedBySteps(redOf(p), items.red),
                                                      tintedBySteps(greenOf(p), items.green),
                                                      tintedBySteps(blueOf(p), items.blue)))
                    << x << "," << y << " items " << items.red << " " << items.green << " " << items.blue;
            }
    }
}
