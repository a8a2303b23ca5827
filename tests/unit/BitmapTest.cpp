/*
 * Checks Bitmap's pixel reads and writes, rectangle fills, pen lines, unscaled and scaled copies,
 * the damage rectangles kept for repainting, and bitmaps made with forOverwrite. Most tests
 * compare a bitmap with an untouched copy through changedPixels, which gives the set of (x, y)
 * where the two differ, so one test covers both the pixels that should change and every pixel that
 * should not.
 */
#include "platform/Bitmap.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
// A 6 × 5 bitmap whose every pixel has its own colour, so a moved or missed pixel shows.
Bitmap patterned(int width = 6, int height = 5)
{
    // rgbColor(10x, 10y, 7) is a different colour at each pixel of the 6 × 5 and 16 × 16 bitmaps
    // used here.
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.setPixel(x, y, rgbColor(10 * x, 10 * y, 7));
    return bitmap;
}

}  // namespace

TEST(Bitmap, NewBitmapIsWhiteAndReadsOutsideGiveAllOnes)
{
    const Bitmap bitmap(4, 3);
    EXPECT_EQ(bitmap.pixel(0, 0), kWhite);
    EXPECT_EQ(bitmap.pixel(3, 2), kWhite);
    // 0xFFFFFFFF has its top byte set, so it can never be a stored pixel, which keeps only 24
    // bits; a read off the bitmap is therefore always told apart from white.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 3}, {-100000, 100000}})
        EXPECT_EQ(bitmap.pixel(x, y), 0xFFFFFFFFu) << x << "," << y;
}

TEST(Bitmap, WritesKeepTheLow24BitsAndOutsideWritesChangeNothing)
{
    Bitmap bitmap(2, 2);
    // The top byte 0x12 is dropped on writing.
    bitmap.setPixel(0, 0, 0x12ABCDEF);
    EXPECT_EQ(bitmap.pixel(0, 0), 0xABCDEFu);
    const Bitmap before = bitmap;
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, 2}, {0, -1}}) bitmap.setPixel(x, y, kBlack);
    EXPECT_TRUE(changedPixels(before, bitmap).empty());
}

TEST(Bitmap, FillRectExcludesRightAndBottomAndClipsAtEveryEdge)
{
    struct Case {
        Rect rect;
        std::set<std::pair<int, int>> filled;
    };
    // Rects are left, top, right, bottom, with right and bottom excluded: {1, 1, 3, 2} fills x 1
    // and 2 of row 1, and {-1, 2, 7, 3} is clipped to the 6 pixels of row 2. Zero width and
    // reversed corners fill nothing.
    const Case cases[] = {
        {{1, 1, 3, 2}, {{1, 1}, {2, 1}}},
        {{-5, -5, 1, 1}, {{0, 0}}},
        {{5, 4, 99, 99}, {{5, 4}}},
        {{-1, 2, 7, 3}, {{0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        {{2, 2, 2, 4}, {}},
        {{3, 3, 1, 1}, {}},
    };
    for (const Case& c : cases) {
        const Bitmap before = patterned();
        Bitmap after = before;
        after.fillRect(c.rect, 0x00FF00);
        EXPECT_EQ(changedPixels(before, after), c.filled);
        for (auto [x, y] : c.filled) EXPECT_EQ(after.pixel(x, y), 0x00FF00u);
    }
}

TEST(Bitmap, LineToLeavesOutItsEndPointAndMovesThePen)
{
    Bitmap bitmap(8, 8);
    bitmap.pen().color = kBlack;
    bitmap.moveTo(1, 2);
    bitmap.lineTo(5, 2);
    bitmap.lineTo(5, 6);
    // The first line draws x 1 to 4 of row 2, leaving out (5, 2). The second line starts from the
    // pen at (5, 2), so it draws that pixel and stops before (5, 6).
    const std::set<std::pair<int, int>> expected{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}, {5, 5}};
    EXPECT_EQ(changedPixels(Bitmap(8, 8), bitmap), expected);
}

TEST(Bitmap, LineOfLengthZeroDrawsNothing)
{
    Bitmap bitmap(4, 4);
    bitmap.pen().color = kBlack;
    bitmap.moveTo(2, 2);
    bitmap.lineTo(2, 2);
    EXPECT_TRUE(changedPixels(Bitmap(4, 4), bitmap).empty());
}

TEST(Bitmap, InvertedFigureDrawnTwiceRestoresEveryPixel)
{
    struct Figure {
        int penWidth;
        std::vector<std::pair<int, int>> corners;
    };
    // Each figure is a closed path whose last corner repeats the first. Because end points are
    // left out, a 1-pixel pen touches every corner once per pass.
    const Figure figures[] = {
        {1, {{2, 2}, {2, 12}, {12, 12}, {12, 2}, {2, 2}}},
        {2, {{3, 3}, {13, 3}, {13, 13}, {3, 13}, {3, 3}}},
        {2, {{-4, 8}, {8, -4}, {20, 8}, {8, 20}, {-4, 8}}},  // clipped at all four edges
        {2, {{1, 1}, {14, 6}, {4, 13}, {1, 1}}},
    };
    for (const Figure& figure : figures) {
        const Bitmap original = patterned(16, 16);
        Bitmap bitmap = original;
        bitmap.pen() = {kBlack, figure.penWidth, PenMode::Invert};
        for (int pass = 0; pass < 2; ++pass) {
            bitmap.moveTo(figure.corners[0].first, figure.corners[0].second);
            for (std::size_t i = 1; i < figure.corners.size(); ++i)
                bitmap.lineTo(figure.corners[i].first, figure.corners[i].second);
            if (pass == 0) {
                // Checks that the first pass really inverted something, so the final match cannot
                // come from a figure that drew nothing.
                EXPECT_FALSE(changedPixels(original, bitmap).empty());
            }
        }
        EXPECT_TRUE(changedPixels(original, bitmap).empty()) << "pen width " << figure.penWidth;
    }
}

TEST(Bitmap, InvertingReplacesAPixelByItsComplement)
{
    Bitmap bitmap(3, 1);
    bitmap.setPixel(0, 0, 0x123456);
    bitmap.pen() = {kBlack, 1, PenMode::Invert};
    bitmap.moveTo(0, 0);
    bitmap.lineTo(1, 0);
    // Complement within 24 bits: 0xFFFFFF − 0x123456 = 0xEDCBA9.
    EXPECT_EQ(bitmap.pixel(0, 0), 0xEDCBA9u);
}

TEST(Bitmap, TwoPixelPenCoversTheRowAboveAHorizontalLineAndTheColumnLeftOfAVerticalOne)
{
    Bitmap bitmap(6, 6);
    bitmap.pen() = {kBlack, 2, PenMode::Copy};
    bitmap.moveTo(1, 3);
    bitmap.lineTo(4, 3);
    bitmap.lineTo(4, 5);
    // The horizontal stroke covers rows 2 and 3 for x 1 to 3. The vertical stroke covers columns 3
    // and 4 for y 3 and 4. The end point (4, 5) is left out.
    const std::set<std::pair<int, int>> expected{{1, 2}, {1, 3}, {2, 2}, {2, 3}, {3, 2},
                                                 {3, 3}, {3, 4}, {4, 3}, {4, 4}};
    EXPECT_EQ(changedPixels(Bitmap(6, 6), bitmap), expected);
}

TEST(Bitmap, UnscaledCopyAndDrawClipAtAllEdges)
{
    const Bitmap source = patterned();
    Bitmap target(4, 4, kBlack);
    // Drawn at (−2, −1), target (0, 0) shows source (2, 1) and target (3, 3) shows source (5, 4).
    // The parts of the source past the target's edges are dropped.
    target.draw(-2, -1, source);
    EXPECT_EQ(target.pixel(0, 0), source.pixel(2, 1));
    EXPECT_EQ(target.pixel(3, 3), source.pixel(5, 4));

    Bitmap corner(4, 4, kBlack);
    // The destination rectangle comes first and is clipped to the 4 × 4 target, leaving only its 2
    // × 2 corner; pixels outside it keep their black.
    corner.copyRect({2, 2, 6, 6}, source, {0, 0, 4, 4});
    EXPECT_EQ(corner.pixel(2, 2), source.pixel(0, 0));
    EXPECT_EQ(corner.pixel(3, 3), source.pixel(1, 1));
    EXPECT_EQ(corner.pixel(1, 1), kBlack);
}

TEST(Bitmap, CopyFromOutsideTheSourceGivesWhite)
{
    const Bitmap source = patterned();
    Bitmap target(3, 3, kBlack);
    // The source rectangle runs past column 5 and row 4 of the 6 × 5 source; those reads come back
    // white, not as the all-ones value pixel() gives.
    target.copyRect({0, 0, 3, 3}, source, {4, 3, 7, 6});
    EXPECT_EQ(target.pixel(0, 0), source.pixel(4, 3));
    EXPECT_EQ(target.pixel(2, 0), kWhite);
    EXPECT_EQ(target.pixel(0, 2), kWhite);
}

TEST(Bitmap, ScaledCopyReplicatesPixelsWhenEnlargingAndPicksNearestWhenReducing)
{
    const Bitmap source = patterned();
    Bitmap enlarged(6, 6);
    // 2 × 2 source pixels onto 6 × 6, so each source pixel fills a 3 × 3 block.
    enlarged.copyRect({0, 0, 6, 6}, source, {1, 1, 3, 3});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(enlarged.pixel(x, y), source.pixel(1 + x / 3, 1 + y / 3));

    Bitmap reduced(3, 2);
    // 6 × 4 onto 3 × 2, so target (x, y) takes source (2x, 2y) and the odd rows and columns are
    // skipped.
    reduced.copyRect({0, 0, 3, 2}, source, {0, 0, 6, 4});
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(reduced.pixel(x, y), source.pixel(2 * x, 2 * y));
}

TEST(Bitmap, DamageCoversEveryWriteUntilTakenAndKeepsFarApartWritesApart)
{
    Bitmap bitmap(700, 400);
    bitmap.setPixel(2, 3, kBlack);
    bitmap.setPixel(3, 3, kBlack);
    bitmap.fillRect({5, 5, 7, 9}, kBlack);
    bitmap.fillRect({-3, -3, 1, 1}, kBlack);
    // The two neighbouring pixels merge into one rectangle, the fill is kept as given, and the
    // clipped fill is recorded only for the part inside the bitmap. The rectangles come back in
    // the order of the writes.
    EXPECT_EQ(bitmap.takeDamage(), (std::vector<Rect>{{2, 3, 4, 4}, {5, 5, 7, 9}, {0, 0, 1, 1}}));
    EXPECT_TRUE(bitmap.takeDamage().empty());

    // A sweep's column and its copy far to the right are repainted as two thin rectangles.
    bitmap.fillRect({10, 3, 11, 301}, kBlack);
    bitmap.fillRect({313, 3, 314, 301}, kBlack);
    // 303 columns apart, the two fills stay separate rather than becoming one rectangle over the
    // untouched gap.
    EXPECT_EQ(bitmap.takeDamage(), (std::vector<Rect>{{10, 3, 11, 301}, {313, 3, 314, 301}}));

    // Scattered writes are gathered into a few rectangles that still cover every one of them.
    for (int i = 0; i < 20; ++i) bitmap.setPixel(30 * i, 15 * i, kBlack);
    const std::vector<Rect> scattered = bitmap.takeDamage();
    // Twenty pixels on a diagonal become at most 8 rectangles, and each pixel must lie inside one
    // of them.
    EXPECT_LE(scattered.size(), 8u);
    for (int i = 0; i < 20; ++i) {
        const Rect written{30 * i, 15 * i, 30 * i + 1, 15 * i + 1};
        EXPECT_TRUE(std::any_of(scattered.begin(), scattered.end(),
                                [&](const Rect& r) { return r.intersected(written) == written; }))
            << "pixel " << i;
    }
}

TEST(Bitmap, BitmapForOverwriteHasItsSizeAndTakesWhatIsWritten)
{
    // Pixels of a forOverwrite bitmap are read only after every scan line has been filled. The
    // last line checks that the ordinary constructor still starts white.
    Bitmap bitmap = Bitmap::forOverwrite(3000, 1000);  // large enough for the huge-page path
    ASSERT_EQ(bitmap.width(), 3000);
    ASSERT_EQ(bitmap.height(), 1000);
    for (int y = 0; y < bitmap.height(); ++y) std::fill(bitmap.scanLine(y), bitmap.scanLine(y) + 3000, 0x123456u);
    EXPECT_EQ(bitmap.pixel(2999, 999), 0x123456u);
    const Bitmap copy = bitmap;
    EXPECT_EQ(copy.pixel(1500, 500), 0x123456u);
    EXPECT_EQ(Bitmap(3000, 1000).pixel(2999, 999), kWhite);
}
