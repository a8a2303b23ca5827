/*
 * Tests drawMosaic and its size helpers on the 405-pixel square. The picture seen from a scroll
 * origin is split into cells of mosaicCellSide(n) pixels, and each cell is filled with the
 * truncated average of each colour byte. Pixels beyond the picture count as white. The strip on
 * the right and bottom that no whole cell covers is left as the target had it. referenceMosaic
 * recomputes the same result slowly through pixel() for comparison on the scrolled fixture
 * pictures.
 */
#include "picture/Mosaic.h"

#include "PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {
// Cell by cell and pixel by pixel, reading through pixel().
Bitmap referenceMosaic(const Bitmap& picture, int originX, int originY, int n, Bitmap target)
{
    // The cell side is 405 / n, truncated. Cells start while a whole cell still fits, so there are
    // 405 / c of them a side: n = 24 gives c = 16, 25 cells, 400 pixels covered and a strip of 5.
    const int c = 405 / n;
    for (int x0 = 0; x0 <= 405 - c; x0 += c)
        for (int y0 = 0; y0 <= 405 - c; y0 += c) {
            int r = 0, g = 0, b = 0;
            for (int i = 0; i < c; ++i)
                for (int j = 0; j < c; ++j) {
                    const ColorValue p = picture.pixel(originX + x0 + i, originY + y0 + j);
                    r += p & 0xFF;
                    g += (p & 0xFF00) >> 8;
                    b += (p & 0xFF0000) >> 16;
                }
            // Each byte is summed over the c × c pixels and divided by c twice, truncating, as the
            // averages in the tested code must.
            target.fillRect({x0, y0, x0 + c, y0 + c}, rgbColor(r / c / c, g / c / c, b / c / c));
        }
    return target;
}

Bitmap mosaic(const Bitmap& picture, int originX, int originY, int n)
{
    Bitmap target = resultArea();
    drawMosaic(picture, originX, originY, n, target);
    return target;
}
}  // namespace

TEST(Mosaic, CellsPerSideAndTheUncoveredStrip)
{
    // Red grows to the right and green downwards, so neighbouring cells differ.
    Bitmap picture(405, 405);
    for (int y = 0; y < 405; ++y)
        for (int x = 0; x < 405; ++x) picture.setPixel(x, y, rgbColor(x * 255 / 404, y * 255 / 404, 0));
    struct Row {
        int n, side, cells, strip;
    };
    // The columns are n, cell side, cells a side and uncovered strip. The cell count can exceed n:
    // n = 70 gives 5-pixel cells, and 405 / 5 = 81 of them with no strip.
    const Row rows[] = {{2, 202, 2, 1},  {3, 135, 3, 0},  {7, 57, 7, 6},   {10, 40, 10, 5},
                        {11, 36, 11, 9}, {24, 16, 25, 5}, {30, 13, 31, 2}, {50, 8, 50, 5},
                        {60, 6, 67, 3},  {70, 5, 81, 0},  {100, 4, 101, 1}};
    const Bitmap before = resultArea();
    for (const Row& row : rows) {
        EXPECT_EQ(mosaicCellSide(row.n), row.side) << row.n;
        EXPECT_EQ(mosaicCellsPerSide(row.n), row.cells) << row.n;
        const Bitmap after = mosaic(picture, 0, 0, row.n);
        const int covered = 405 - row.strip;
        int cellsAlongTop = 0, cellsDownLeft = 0;
        for (int i = 0; i < covered; ++i) {
            // Counting colour changes along the top row and left column counts the cells. This
            // relies on the red and green gradients making each cell differ from its neighbour.
            cellsAlongTop += i == 0 || after.pixel(i, 0) != after.pixel(i - 1, 0);
            cellsDownLeft += i == 0 || after.pixel(0, i) != after.pixel(0, i - 1);
        }
        EXPECT_EQ(cellsAlongTop, row.cells) << row.n;
        EXPECT_EQ(cellsDownLeft, row.cells) << row.n;
        // Every pixel in the uncovered strips, on both the right and the bottom, must keep the
        // colour resultArea gives before drawing.
        for (int i = 0; i < 405; ++i)
            for (int s = covered; s < 405; ++s) {
                EXPECT_EQ(after.pixel(s, i), before.pixel(s, i)) << row.n;
                EXPECT_EQ(after.pixel(i, s), before.pixel(i, s)) << row.n;
            }
    }
}

TEST(Mosaic, PixelsBeyondASmallerPictureCountAsWhite)
{
    // 150 × 120 black picture scrolled to (30, 50): the square shows it in columns 0 … 119 and
    // rows 0 … 69. With 40-pixel cells, the second row of cells has 30 black rows and 10 white.
    const Bitmap picture(150, 120, kBlack);
    const Bitmap after = mosaic(picture, 30, 50, 10);
    EXPECT_EQ(after.pixel(0, 0), kBlack);
    EXPECT_EQ(after.pixel(119, 39), kBlack);
    EXPECT_EQ(after.pixel(120, 0), kWhite);
    EXPECT_EQ(after.pixel(0, 40), rgbColor(63, 63, 63));  // 10 × 40 × 255 / 1600 = 63.75
    EXPECT_EQ(after.pixel(120, 40), kWhite);
    EXPECT_EQ(after.pixel(399, 399), kWhite);
}

TEST(Mosaic, MatchesThePixelByPixelAverages)
{
    for (const Scrolled& s : scrolledPictures())
        for (int n : {2, 7, 24, 57, 100})
            EXPECT_TRUE(samePixels(mosaic(s.picture, s.originX, s.originY, n),
                                   referenceMosaic(s.picture, s.originX, s.originY, n, resultArea())))
                << s.picture.width() << "x" << s.picture.height() << " at " << s.originX << "," << s.originY
                << " N=" << n;
}

TEST(Mosaic, WhiteCellsOfEverySideStayWhite)
{
    // The largest sums a cell can have: a white picture, and a square wholly beyond the picture,
    // whose pixels also carry a high byte.
    const Bitmap white(405, 405, kWhite);
    const Bitmap small(10, 10, kBlack);
    Bitmap after(405, 405);
    for (int n = 2; n <= 100; ++n) {
        // Only the covered part is checked. With origin 500 the 10 × 10 picture lies wholly
        // outside the square, so every cell averages white read from beyond the picture.
        const int covered = 405 / mosaicCellSide(n) * mosaicCellSide(n);
        for (const auto& [picture, origin] : {std::pair{&white, 0}, std::pair{&small, 500}}) {
            // The target is reset to black before each draw, so white can only come from the
            // mosaic itself.
            after.fillRect({0, 0, 405, 405}, kBlack);
            drawMosaic(*picture, origin, origin, n, after);
            for (int y = 0; y < covered; ++y)
                ASSERT_EQ(std::count(after.scanLine(y), after.scanLine(y) + covered, kWhite), covered)
                    << y << " N=" << n << " origin " << origin;
        }
    }
}

TEST(Mosaic, QuestionSnapshotAtOriginGivesTheSameMosaic)
{
    for (const Scrolled& s : scrolledPictures()) {
        Bitmap snapshot(405, 405);
        // The snapshot holds the 405 square as seen from the origin. Mosaicking it from (0, 0)
        // must give the same pixels as mosaicking the scrolled picture in place.
        snapshot.copyRect({0, 0, 405, 405}, s.picture, {s.originX, s.originY, s.originX + 405, s.originY + 405});
        EXPECT_TRUE(samePixels(mosaic(snapshot, 0, 0, 13), mosaic(s.picture, s.originX, s.originY, 13)));
    }
}

TEST(Mosaic, CellCountOutsideTheSpinnerRangeIsHeldToIt)
{
    // Counts below 2 are raised to 2 and counts above 100 are lowered to 100. Zero and negative n
    // therefore get the 202-pixel side of n = 2, and 1000 gets the 4-pixel side of n = 100.
    EXPECT_EQ(mosaicCellsUsed(0), 2);
    EXPECT_EQ(mosaicCellsUsed(1000), 100);
    EXPECT_EQ(mosaicCellSide(0), 202);
    EXPECT_EQ(mosaicCellSide(-5), 202);
    EXPECT_EQ(mosaicCellSide(1000), 4);
}

TEST(Mosaic, SmallerTargetIsClipped)
{
    const Bitmap picture = randomPicture(405, 405, 9);
    Bitmap small(50, 30);
    // A 50 × 30 target receives just the top-left part of the mosaic, pixel for pixel the same as
    // in the full 405 square.
    drawMosaic(picture, 0, 0, 10, small);
    const Bitmap full = mosaic(picture, 0, 0, 10);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x) ASSERT_EQ(small.pixel(x, y), full.pixel(x, y));
}
