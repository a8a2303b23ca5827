/*
 * Tests drawEnlargeBand, which inverts the pixels on the outline of a square given by its left,
 * top and side, clipped to the picture. Drawing the same band twice restores the picture, because
 * inversion undoes itself. The pen is left as the caller set it.
 */
#include "picture/EnlargeBand.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
using Pixels = std::set<std::pair<int, int>>;

// Collects every changed pixel and checks that each one became the bitwise inverse of its old
// colour within kColorMask.
Pixels invertedPixels(const Bitmap& before, const Bitmap& after)
{
    Pixels inverted;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                EXPECT_EQ(after.pixel(x, y), ~before.pixel(x, y) & kColorMask) << x << "," << y;
                inverted.insert({x, y});
            }
    return inverted;
}

// The outline of the square, clipped to a picture of the given size.
Pixels outline(int left, int top, int side, int width, int height)
{
    // A side of s gives s + 1 pixels per edge, from left to left + s. Each corner lies on two
    // edges, but the set keeps it once, matching a band that inverts it only once.
    Pixels pixels;
    for (int i = 0; i <= side; ++i)
        for (auto [x, y] : {std::pair{left + i, top}, {left + i, top + side}, {left, top + i}, {left + side, top + i}})
            if (x >= 0 && y >= 0 && x < width && y < height) pixels.insert({x, y});
    return pixels;
}
}  // namespace

TEST(EnlargeBand, InvertsTheOutlineAndTheSecondBandRestores)
{
    struct Case {
        int left, top, side;
    };
    // Inside, running past the right and bottom edges, starting left of and above the picture.
    const Case cases[] = {{10, 20, 30}, {90, 80, 30}, {-5, -8, 20}, {0, 0, 1}};
    for (const Case& c : cases) {
        const Bitmap before = randomPicture(100, 100, 11);
        Bitmap picture = before;
        drawEnlargeBand(picture, c.left, c.top, c.side);
        EXPECT_EQ(invertedPixels(before, picture), outline(c.left, c.top, c.side, 100, 100)) << c.left << "," << c.top;
        drawEnlargeBand(picture, c.left, c.top, c.side);
        EXPECT_TRUE(samePixels(picture, before));
    }
}

TEST(EnlargeBand, SideZeroDrawsNothing)
{
    const Bitmap before = randomPicture(50, 50, 12);
    Bitmap picture = before;
    drawEnlargeBand(picture, 20, 20, 0);
    // With side 0 nothing changes, not even the single pixel the outline helper would give.
    EXPECT_TRUE(samePixels(picture, before));
}

TEST(EnlargeBand, LeavesThePenAsItWas)
{
    Bitmap picture(50, 50);
    picture.pen() = {0x00FF00, 2, PenMode::Copy};
    drawEnlargeBand(picture, 5, 5, 10);
    EXPECT_EQ(picture.pen().mode, PenMode::Copy);
    EXPECT_EQ(picture.pen().width, 2);
    EXPECT_EQ(picture.pen().color, 0x00FF00u);
    // The band inverts the pixel even though the pen asks for a green copy two pixels wide.
    EXPECT_EQ(picture.pixel(5, 5), ~kWhite & kColorMask);
}
