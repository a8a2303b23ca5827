/*
 * Checks the colour decomposition. An inverting outline marks a region of the picture.
 * copyRegionForSplit copies the region into a 610 × 610 work bitmap. Animation ticks then sweep it
 * one line each, first moving each column's blue 303 pixels to the right, then each row's green
 * 303 pixels down. startMerge runs the same sweep backwards, adding the parts together again. A
 * tick returns true only once the sweep is over.
 */
#include "decompose/ColorDecomposition.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// A background unlike white, so it cannot be mistaken for the white read where the region lies off
// the picture.
constexpr ColorValue kBackground = rgbColor(240, 240, 250);

// Channels are masked to 8 bits, so nearby pixels differ in every channel.
Bitmap patternPicture(int width, int height)
{
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, rgbColor((x * 7 + 1) & 0xFF, (y * 5 + 2) & 0xFF, (x + y + 3) & 0xFF));
    return picture;
}

// Compares the whole pixel buffers, not just the pixels reached by some loop.
bool samePixels(const Bitmap& a, const Bitmap& b)
{
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<std::size_t>(a.width()) * a.height(), b.data());
}

// Runs an animation to its end: 596 ticks of work, then one that stops the timer and changes nothing.
void runToEnd(Bitmap& decomposition, DecompositionAnimation& animation, ColorValue background)
{
    // 596 is 298 column ticks, for columns 3 to 300, and then 298 row ticks.
    for (int tick = 1; tick <= 596; ++tick) ASSERT_FALSE(animationTick(decomposition, animation, background)) << tick;
    const Bitmap before = decomposition;
    decomposition.takeDamage();
    // Checks that the closing tick draws nothing and records no damage.
    EXPECT_TRUE(animationTick(decomposition, animation, background));
    EXPECT_TRUE(samePixels(decomposition, before));
    EXPECT_TRUE(decomposition.takeDamage().empty());
}

// A decomposition of the region around (cx, cy) of a 400 × 350 picture, ready to split.
struct Decomposition {
    Bitmap picture = patternPicture(400, 350);
    // 0x123456 fills the work bitmap so that any pixel copyRegionForSplit leaves unwritten stands
    // out.
    Bitmap image2{610, 610, 0x123456};
    DecompositionAnimation animation;

    Decomposition(int cx, int cy) { copyRegionForSplit(image2, picture, cx, cy, kBackground); }
};
}  // namespace

TEST(ColorDecomposition, OutlineLiesJustOutsideTheRegionAndADoubleDrawingRemovesIt)
{
    // The region for centre (150, 150) runs from 1 to 298 on each side, 149 either way; the
    // outline falls on 0 and 300 and leaves the inside untouched.
    EXPECT_EQ(selectedRegion(150, 150), (Rect{1, 1, 299, 299}));

    const Bitmap original = patternPicture(400, 350);
    Bitmap picture = original;
    drawSelectionOutline(picture, 150, 150);
    EXPECT_EQ(picture.pen().mode, PenMode::Invert);
    EXPECT_EQ(picture.pen().width, 2);
    for (auto [x, y] : {std::pair{0, 0}, {150, 0}, {300, 150}, {150, 300}, {0, 150}})
        EXPECT_EQ(picture.pixel(x, y), ~original.pixel(x, y) & kColorMask) << x << "," << y;
    for (int y = 1; y < 299; ++y)
        ASSERT_TRUE(std::equal(original.scanLine(y) + 1, original.scanLine(y) + 299, picture.scanLine(y) + 1)) << y;

    // Drawn again at the same centre, even partly or wholly off the picture, the outline is gone.
    for (auto [x, y] : {std::pair{150, 150}, {10, 10}, {395, 2}, {-500, 3}}) {
        Bitmap moved = original;
        drawSelectionOutline(moved, x, y);
        drawSelectionOutline(moved, x, y);
        EXPECT_TRUE(samePixels(moved, original)) << x << "," << y;
    }
}

TEST(ColorDecomposition, SplitCopyShowsTheRegionUnscaledOnTheBackground)
{
    for (auto [cx, cy] : {std::pair{150, 150}, {10, 10}, {390, 340}}) {
        const Decomposition d(cx, cy);
        for (int y = 0; y < 610; ++y)
            for (int x = 0; x < 610; ++x) {
                // The region sits at 3 to 300 in the work bitmap; for centre (150, 150), work
                // pixel (3, 3) shows picture pixel (1, 1).
                const bool inRegion = x >= 3 && x <= 300 && y >= 3 && y <= 300;
                const ColorValue expected = inRegion ? d.picture.pixel(x - 3 + cx - 149, y - 3 + cy - 149) & kColorMask : kBackground;
                ASSERT_EQ(d.image2.pixel(x, y), expected) << cx << "," << cy << " at " << x << "," << y;
            }
    }
    // Off the picture the region reads as white.
    EXPECT_EQ(Decomposition(10, 10).image2.pixel(3, 3), kWhite);
}

TEST(ColorDecomposition, EachTickMovesOneLineInSweepOrder)
{
    Decomposition d(150, 150);
    const Bitmap copied = d.image2;
    startSplit(d.animation);
    animationTick(d.image2, d.animation, kBackground);
    // The first tick keeps red and green in column 3 and moves its blue to column 306, while
    // column 4 stays untouched.
    EXPECT_EQ(d.image2.pixel(3, 100), copied.pixel(3, 100) & 0xFFFF00);
    EXPECT_EQ(d.image2.pixel(306, 100), copied.pixel(3, 100) & 0xFF);
    EXPECT_EQ(d.image2.pixel(4, 100), copied.pixel(4, 100));
    EXPECT_EQ(d.animation.animPos, 4);

    for (int tick = 2; tick <= 299; ++tick) animationTick(d.image2, d.animation, kBackground);
    // By tick 299 all 298 columns are done and row 3 has sent its green to row 306, while row 4
    // still has red and green.
    EXPECT_EQ(d.animation.animPhase, SweepPhase::GreenRows);
    EXPECT_EQ(d.image2.pixel(100, 3), copied.pixel(100, 3) & 0xFF0000);
    EXPECT_EQ(d.image2.pixel(100, 306), copied.pixel(100, 3) & 0xFF00);
    EXPECT_EQ(d.image2.pixel(100, 4), copied.pixel(100, 4) & 0xFFFF00);

    startMerge(d.animation);
    animationTick(d.image2, d.animation, kBackground);
    // Merging starts from the last line: its first tick gives column 300 back its blue and returns
    // column 603 to the background, while column 299 is still without blue.
    EXPECT_EQ(d.image2.pixel(300, 100), copied.pixel(300, 100));
    EXPECT_EQ(d.image2.pixel(603, 100), kBackground);
    EXPECT_EQ(d.image2.pixel(299, 100), copied.pixel(299, 100) & 0xFFFF00);
    EXPECT_EQ(d.animation.animPos, 299);
}

TEST(ColorDecomposition, FullSplitThenFullMergeGivesBackTheRegion)
{
    Decomposition d(10, 10);
    const Bitmap copied = d.image2;

    startSplit(d.animation);
    runToEnd(d.image2, d.animation, kBackground);
    EXPECT_EQ(d.animation.animPos, 4);
    EXPECT_EQ(d.animation.animPhase, SweepPhase::Finished);
    for (int y = 3; y <= 300; ++y)
        for (int x = 3; x <= 300; ++x) {
            const ColorValue c = copied.pixel(x, y);
            // After the full split the region keeps only red, with blue 303 columns to the right
            // and green 303 rows down.
            ASSERT_EQ(d.image2.pixel(x, y), c & 0xFF0000) << x << "," << y;
            ASSERT_EQ(d.image2.pixel(x + 303, y), c & 0x0000FF);
            ASSERT_EQ(d.image2.pixel(x, y + 303), c & 0x00FF00);
        }

    startMerge(d.animation);
    runToEnd(d.image2, d.animation, kBackground);
    EXPECT_EQ(d.animation.animPos, 299);
    EXPECT_TRUE(samePixels(d.image2, copied));
}

TEST(ColorDecomposition, MergeBeforeTheSplitEndsKeepsTheSumIn24Bits)
{
    Decomposition d(150, 150);
    // Copies again onto white, so the unsplit areas hold white and the merge adds white.
    copyRegionForSplit(d.image2, d.picture, 150, 150, kWhite);
    const Bitmap copied = d.image2;
    startSplit(d.animation);
    // Ten ticks split only columns 3 to 12 before the sweep turns round.
    for (int tick = 0; tick < 10; ++tick) animationTick(d.image2, d.animation, kWhite);
    startMerge(d.animation);
    runToEnd(d.image2, d.animation, kWhite);

    // Column 3 got its red back, then white from the unsplit green copy; column 300 white twice.
    for (int y : {3, 150, 300}) {
        EXPECT_EQ(d.image2.pixel(3, y), (copied.pixel(3, y) + kWhite) & kColorMask);
        EXPECT_EQ(d.image2.pixel(300, y), (copied.pixel(300, y) + 2 * kWhite) & kColorMask);
        // After the merge, the places of the blue and green copies are back to the background.
        EXPECT_EQ(d.image2.pixel(306, y), kWhite);
        EXPECT_EQ(d.image2.pixel(y, 306), kWhite);
    }
}
